#pragma once
// Base of every behaviour. Handlers are optional; the registry notices which ones a type
// overrides, so the runtime only walks the components that have work in a step.

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <string_view>

namespace platform {

class Adverts;
class Application;
class Device;
class Input;
class Log;
class PrefsStore;
class Scene;
struct TypeInfo;
struct WaitSeconds;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Handlers, called by the runtime.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void afterFrame() {}
  virtual void onContactEnter(SceneObject& /*other*/) {}
  virtual void onContactExit(SceneObject& /*other*/) {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Created, on an object active in hierarchy, and enabled.
  bool live() const { return live_; }
  bool started() const { return started_; }
  uint64_t orderKey() const { return orderKey_; }

  SceneObject& object() const { return *object_; }
  Scene& scene() const { return object_->scene(); }
  Application& app() const { return object_->app(); }
  const TypeInfo& type() const { return *type_; }

  // The services of the running application; each has its own header.
  PrefsStore& prefs() const;
  Log& log() const;
  Adverts& adverts() const;
  Device& device() const;
  Input& input() const;
  // The global time scale: 0 freezes game time (the pause), 1 is normal.
  float timeScale() const;
  void setTimeScale(float scale) const;
  // Replaces the open scene at the end of this frame (a name or a build index).
  void requestLoad(std::string_view nameOrIndex) const;
  void requestLoad(int buildIndex) const;

 protected:
  // Delayed call of one of this component's registered operations, by name.
  void schedule(std::string_view operation, float seconds);
  // For timed sequences: `co_await wait(0.2f);`
  WaitSeconds wait(float seconds);
  float frameTime() const;

 private:
  friend class Scene;
  friend class Scheduler;
  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint64_t orderKey_ = 0;  // (type's execution order, scene order)
  uint32_t pendingSequences_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool inFrameWalk_ = false;  // in the scene's per-frame list (only while live, roughly)
  bool inAfterWalk_ = false;
};

template <class T>
CompRef<T>::CompRef(T* component)
    : object_(component ? &component->object() : nullptr), component_(component) {}

}  // namespace platform
