#pragma once
// A linked vertex + fragment program with its uniform locations looked up once. Sources carry
// no #version line: the target's (GLSL 3.30 or GLSL ES 3.00) is put in front of them.

#include "platform/shell/gl/Gl.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::shell {

class ShaderProgram {
 public:
  // Throws std::runtime_error with the driver's log when a stage does not compile or link.
  ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint location(const std::string& name);

  void set(const std::string& name, int value) { glUniform1i(location(name), value); }
  void set(const std::string& name, float value) { glUniform1f(location(name), value); }
  void set(const std::string& name, glm::vec2 v) { glUniform2f(location(name), v.x, v.y); }
  void set(const std::string& name, glm::vec3 v) { glUniform3f(location(name), v.x, v.y, v.z); }
  void set(const std::string& name, glm::vec4 v) {
    glUniform4f(location(name), v.x, v.y, v.z, v.w);
  }
  void set(const std::string& name, const glm::mat3& m);
  void set(const std::string& name, const glm::mat4& m);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform::shell
