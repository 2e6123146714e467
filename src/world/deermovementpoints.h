/*
 * Four flags choose the waypoint being walked to, and the first one set in the order a to d wins.
 * Each frame turns and moves the object toward it, then tests arrival at all four waypoints, which
 * rewrites the flags together. Reaching d clears them all, so no target is left.
 */
#pragma once
// A deer that walks once from waypoint a to d, turning smoothly, and then stands still.

#include "platform/animation/Animator.h"
#include "platform/scene/InstanceSlot.h"

namespace game {

class deermovementpoints : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static deermovementpoints* Instance(platform::Application& app) {
    return platform::instanceOf<deermovementpoints>(app);
  }

  platform::ObjectRef pointa, pointb, pointc, pointd;
  bool pA = true;
  bool pB = false;
  bool pC = false;
  bool pD = false;
  float smooth = 2.0f;
  // Units per second: 3 moves the object 0.06 units in a frame of 0.02 s, and the default 0 leaves
  // it in place.
  float speed = 0.0f;
  bool movement = false;

  void onCreate() override { platform::registerInstance(*this); }
  void onStart() override { pA = true; }
  void onFrame() override;

 private:
  platform::SceneObject* currentWaypoint() const;
  void turnToward(glm::vec3 target);
  void walkToward(glm::vec3 target);
  void testArrivals();
  void setHeading(bool a, bool b, bool c, bool d);

  platform::CompRef<platform::Animator> anim;
};

}  // namespace game
