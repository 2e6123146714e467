#pragma once
// What the cars leave on the ground and in the air as they drive: dust behind wheels off the
// road (and tyre smoke from a hard slide on it), skid marks where tyres slide, a splash where a
// car drops into water and sparks at a hard knock. Worked out from each drawn frame, so a
// program without a window never pays for it; frozen while the game is.

#include "platform/scene/ObjectTable.h"
#include "platform/shell/render/Particles.h"
#include "platform/shell/render/SceneView.h"
#include "platform/shell/render/SkidMarks.h"

#include <array>
#include <cstdint>

namespace platform {
struct WheelContact;
}

namespace platform::shell {

class GroundEffects {
 public:
  static constexpr int kWheels = 4;
  static constexpr size_t kCars = 8;  // followed at once; more cars than this leave nothing

  // Moves on by `dt` game seconds with what the cars near `eye` did.
  void update(const SceneView& scene, glm::vec3 eye, float dt);
  void clear();

  const ParticlePool& particles() const { return particles_; }
  const SkidMarks& skidMarks() const { return skids_; }

 private:
  struct WheelTrack {
    glm::vec3 last{0.0f};  // where its skid mark has got to
    bool sliding = false;
    float dustDue = 0.0f;  // particles owed, in fractions
  };
  struct CarTrack {
    ObjectHandle car;
    glm::vec3 position{0.0f}, velocity{0.0f};
    bool known = false;  // position and velocity are of the last frame
    bool wet = false;
    bool seen = false;
    std::array<WheelTrack, kWheels> wheels{};
  };

  CarTrack* trackOf(const SceneObject& car);
  void follow(const SceneView& scene, const VehicleController& car, CarTrack& track, float dt);
  void wheelStep(const WheelContact& contact, bool offRoad, glm::vec3 carVelocity,
                 WheelTrack& track, float dt);
  void splash(glm::vec3 at, float speed);
  void sparks(glm::vec3 at, glm::vec3 impact);
  float random(float lo, float hi);
  glm::vec3 randomSpread(float radius);

  ParticlePool particles_;
  SkidMarks skids_;
  std::array<CarTrack, kCars> cars_{};
  uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace platform::shell
