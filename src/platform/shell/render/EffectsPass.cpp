/*
 * Packs the live skid strips and particles into vec4 arrays, uploads them and draws each kind with
 * a single instanced call. Both kinds go through drawQuads, which owns the blending and depth
 * state, while the callers set the program and its uniforms first. The number of vec4s per
 * instance must agree in four places: the shader's inputs, the makeInstances call, the size of the
 * CPU array and the packing loop. A GL context must be current from construction to destruction.
 */
#include "platform/shell/render/EffectsPass.h"

#include <cstdint>

namespace platform::shell {

namespace {

// A strip from `aFrom` to `aTo` lying on the ground, its width across the normal.
constexpr const char* kSkidVertex = R"(
layout(location = 0) in vec4 aFrom;    // xyz, darkness
layout(location = 1) in vec4 aTo;      // xyz, half width
layout(location = 2) in vec4 aNormal;  // xyz
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out float vAlpha;
out float vAcross;
void main() {
  float along = float(gl_VertexID & 1);
  float side = float((gl_VertexID >> 1) & 1) * 2.0 - 1.0;
  vec3 direction = aTo.xyz - aFrom.xyz;
  vec3 across = normalize(cross(aNormal.xyz, direction + vec3(1e-6, 0.0, 0.0)));
  vec3 world = mix(aFrom.xyz, aTo.xyz, along) + across * side * aTo.w + aNormal.xyz * 0.03;
  float d = length(world - uCameraPosition) * uFogDensity;
  vAlpha = aFrom.w * exp(-d * d);
  vAcross = side;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kSkidFragment = R"(
in float vAlpha;
in float vAcross;
out vec4 fragColour;
void main() {
  fragColour = vec4(0.06, 0.05, 0.045, vAlpha * (1.0 - vAcross * vAcross * 0.6));
}
)";

// A soft round puff facing the camera.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec4 aCentre;  // xyz, size
layout(location = 1) in vec4 aColour;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec2 vCorner;
out vec4 vColour;
out float vFog;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vCorner = corner;
  vColour = aColour;
  float d = length(aCentre.xyz - uCameraPosition) * uFogDensity;
  vFog = 1.0 - exp(-d * d);
  vec4 centre = uView * vec4(aCentre.xyz, 1.0);
  gl_Position = uProjection * (centre + vec4(corner * aCentre.w * 0.5, 0.0, 0.0));
}
)";

// The puff falls from 1 at the centre to 0 on the unit circle, and the max keeps the quad's
// corners at 0 beyond it. Fog both tints a particle and thins it, so one deep in the fog vanishes
// instead of showing as a fog-coloured disc.
constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColour;
in float vFog;
uniform vec3 uFogColour;
out vec4 fragColour;
void main() {
  float puff = max(1.0 - dot(vCorner, vCorner), 0.0);
  fragColour = vec4(mix(vColour.rgb, uFogColour, vFog), vColour.a * puff * (1.0 - vFog));
}
)";

}  // namespace

// The capacities match those of skidData_ and particleData_, so whatever fits the CPU arrays fits
// the buffers too.
EffectsPass::EffectsPass()
    : skidProgram_(kSkidVertex, kSkidFragment),
      particleProgram_(kParticleVertex, kParticleFragment),
      skids_(makeInstances(3, SkidMarks::kCapacity)),
      particles_(makeInstances(2, ParticlePool::kCapacity)) {}

// The loop copies the Instances, which is enough because they hold only GL names. The class cannot
// be copied, so each name is deleted once.
EffectsPass::~EffectsPass() {
  for (const Instances& i : {skids_, particles_}) {
    glDeleteBuffers(1, &i.buffer);
    glDeleteVertexArrays(1, &i.vao);
  }
}

// `attributes` vec4s per instance, one after the other.
EffectsPass::Instances EffectsPass::makeInstances(int attributes, size_t capacity) {
  Instances i;
  glGenVertexArrays(1, &i.vao);
  glGenBuffers(1, &i.buffer);
  glBindVertexArray(i.vao);
  glBindBuffer(GL_ARRAY_BUFFER, i.buffer);
  const auto stride = static_cast<GLsizei>(sizeof(glm::vec4) * static_cast<size_t>(attributes));
  // Reserves the storage without filling it; drawQuads writes the part it is about to draw. With
  // three attributes the stride is 48 bytes per instance.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity) * stride, nullptr,
               GL_DYNAMIC_DRAW);
  for (int a = 0; a < attributes; ++a) {
    const auto index = static_cast<GLuint>(a);
    glEnableVertexAttribArray(index);
    // This call records the buffer bound at that moment in the vertex array, so the buffer has to
    // be bound before the loop. The offsets are 0, 16 and 32 bytes for three attributes.
    glVertexAttribPointer(
        index, 4, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(sizeof(glm::vec4) * static_cast<size_t>(a)));
    // Steps the attribute once per instance instead of once per vertex, so all four corners of a
    // quad read the same values.
    glVertexAttribDivisor(index, 1);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return i;
}

void EffectsPass::drawSkidMarks(const SkidMarks& marks, const CameraView& view, float fogDensity) {
  size_t n = 0;
  for (size_t i = 0; i < marks.size(); ++i) {
    const SkidStrip& s = marks[i];
    const float darkness = SkidMarks::darkness(s);
    if (darkness < 0.01f) continue;
    // Indexed by n, not i, so that skipped strips leave no gaps: if strip 1 has faded, strip 2
    // takes slots 3 to 5. The pool must not hold more than kCapacity strips, as the array is not
    // checked.
    skidData_[n * 3] = glm::vec4(s.from, darkness);
    skidData_[n * 3 + 1] = glm::vec4(s.to, SkidMarks::kWidth * 0.5f);
    skidData_[n * 3 + 2] = glm::vec4(s.normal, 0.0f);
    ++n;
  }
  if (n == 0) return;
  skidProgram_.use();
  skidProgram_.set("uViewProjection", view.viewProjection());
  skidProgram_.set("uCameraPosition", view.position);
  skidProgram_.set("uFogDensity", fogDensity);
  // Over the ground and the roads laid on it, as the contact shadows are.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Only skid marks need the offset, since they lie almost in the plane of the ground. It is
  // switched off again so that it does not shift later draws.
  glPolygonOffset(-2.0f, -8.0f);
  drawQuads(skids_, skidData_.data(), 3, n);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void EffectsPass::drawParticles(const ParticlePool& pool, const CameraView& view,
                                glm::vec3 fogColour, float fogDensity) {
  const size_t n = pool.size();
  if (n == 0) return;
  for (size_t i = 0; i < n; ++i) {
    const Particle& p = pool[i];
    // No particle is skipped here, so pool index and instance index are the same.
    particleData_[i * 2] = glm::vec4(p.position, p.size);
    particleData_[i * 2 + 1] = glm::vec4(glm::vec3(p.colour), p.colour.a * ParticlePool::fade(p));
  }
  particleProgram_.use();
  // View and projection go in separately because the shader adds the corner offsets between the
  // two, in eye space, which turns each puff to the camera.
  particleProgram_.set("uView", view.view);
  particleProgram_.set("uProjection", view.projection);
  particleProgram_.set("uCameraPosition", view.position);
  particleProgram_.set("uFogDensity", fogDensity);
  particleProgram_.set("uFogColour", fogColour);
  drawQuads(particles_, particleData_.data(), 2, n);
}

// Uploads `n` instances of `attributes` vec4s each and blends a quad over the frame for each.
void EffectsPass::drawQuads(const Instances& instances, const glm::vec4* data, int attributes,
                            size_t n) {
  const size_t bytes = n * static_cast<size_t>(attributes) * sizeof(glm::vec4);
  glBindBuffer(GL_ARRAY_BUFFER, instances.buffer);
  // Overwrites only the front of the buffer: 100 particles take 100 * 2 * 16 = 3200 bytes. More
  // than the reserved capacity would make GL refuse the upload.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // With depth writes off, a quad does not cut holes in those drawn after it where they overlap.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(instances.vao);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(n));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace platform::shell
