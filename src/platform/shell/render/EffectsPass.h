#pragma once
// Draws the particles and the skid marks: each a quad made in the shader, one instanced draw
// for each kind, from buffers made once at their largest, so a frame uploads and allocates
// nothing new.

#include "platform/shell/gl/ShaderProgram.h"
#include "platform/shell/render/CameraView.h"
#include "platform/shell/render/Particles.h"
#include "platform/shell/render/SkidMarks.h"

#include <array>

namespace platform::shell {

class EffectsPass {
 public:
  EffectsPass();
  ~EffectsPass();
  EffectsPass(const EffectsPass&) = delete;
  EffectsPass& operator=(const EffectsPass&) = delete;

  // Skid marks lie on the ground: drawn with the ground's other decals, before transparent
  // objects. Particles float in the air: drawn last, over everything but the glows.
  void drawSkidMarks(const SkidMarks& marks, const CameraView& view, float fogDensity);
  void drawParticles(const ParticlePool& pool, const CameraView& view, glm::vec3 fogColour,
                     float fogDensity);

 private:
  struct Instances {
    GLuint vao = 0, buffer = 0;
  };
  static Instances makeInstances(int attributes, size_t capacity);
  static void drawQuads(const Instances& instances, const glm::vec4* data, int attributes,
                        size_t n);

  ShaderProgram skidProgram_;
  ShaderProgram particleProgram_;
  Instances skids_, particles_;
  std::array<glm::vec4, SkidMarks::kCapacity * 3> skidData_{};
  std::array<glm::vec4, ParticlePool::kCapacity * 2> particleData_{};
};

}  // namespace platform::shell
