/*
 * Builds a shader program from two sources and sets its uniforms by name. The constructor compiles
 * both stages, links them and throws with the driver's log on failure, so an object that exists
 * holds a linked program. Uniform locations are asked for on first use and then kept. The setters
 * write to whichever program is current, so use() must come before them.
 */
#include "platform/shell/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <vector>

namespace platform::shell {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero. At least one zero is allocated, so an empty log
  // still reads as a valid string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  // Sources are written once for both targets: their version line and precisions come first.
  const char* texts[] = {gl::kShaderVersion, gl::kShaderPrecision, source.data()};
  // -1 marks a zero-terminated text. The caller's source is a view that need not end in a zero, so
  // its length is passed.
  const GLint lengths[] = {-1, -1, static_cast<GLint>(source.size())};
  glShaderSource(shader, 3, texts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // The log has to be read before the shader is deleted.
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // While attached, the shaders are only marked for deletion; they go when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(id_, true);
    // The destructor does not run when a constructor throws, so the program is freed here.
    glDeleteProgram(id_);
    throw std::runtime_error("shader program does not link: " + log);
  }
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(id_);
}

GLint ShaderProgram::location(const std::string& name) {
  auto it = locations_.find(name);
  // A name the program does not use gives -1, which is kept too; OpenGL silently ignores values
  // set at -1.
  if (it == locations_.end())
    it = locations_.emplace(name, glGetUniformLocation(id_, name.c_str())).first;
  return it->second;
}

// No transpose is asked for, as glm stores matrices by column, the order OpenGL expects.
void ShaderProgram::set(const std::string& name, const glm::mat3& m) {
  glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void ShaderProgram::set(const std::string& name, const glm::mat4& m) {
  glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace platform::shell
