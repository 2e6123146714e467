#pragma once
// The open scene: its objects in scene order, the per-tag index, the walks of the frame's
// component steps, activation and removal. Walks go over lists that only change between
// steps; what is created during a step joins the lists at the next one.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScratchLists.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class Application;
class PhysicsWorld;

class Scene {
 public:
  Scene(Application& app, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Application& app() const { return *app_; }

  // Building. Until the scene goes live nothing is created; afterwards an object that is active
  // in hierarchy has its components created as they are added.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr, bool active = true);
  Component& addComponent(SceneObject& object, const TypeInfo& type);
  // Creates (onCreate, onEnable) every component on an object active in hierarchy, in
  // (execution order, scene order).
  void goLive();
  bool live() const { return live_; }

  void setActive(SceneObject& object, bool active);
  void setEnabled(Component& component, bool enabled);
  void setTag(SceneObject& object, std::string tag);
  // The object and its subtree count as absent at once; memory is freed at the end of the frame.
  void remove(SceneObject& object);

  // First active object with the tag, in scene order.
  SceneObject* findWithTag(std::string_view tag) const;
  // First object in scene order whose hierarchy path ends with `path` ("HUD/Timer").
  SceneObject* findByPath(std::string_view path) const;
  // Objects in scene order (removed ones excluded).
  const std::vector<SceneObject*>& objects() const { return objects_; }
  std::vector<Component*> componentsOfType(const TypeInfo& type) const;
  Component* firstOfType(const TypeInfo& type) const;
  // The first live component of the type in scene order. Remembered until a component of the
  // type goes live or stops being live, so that asking every frame costs no walk of the scene.
  template <class T>
  T* firstLive() const {
    return static_cast<T*>(firstLive(typeid(T)));
  }
  Component* firstLive(const std::type_info& cppType) const;
  template <class T>
  T* first() const {
    for (SceneObject* o : objects_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }

  // Frame steps, called by the application in the order of the frame.
  void runStart();
  void runFrame();
  void runAfterFrame();
  void destroyRemoved();

  // Contact between a collider of `other` and the trigger volume of `volume`: the volume's
  // components hear of it first, then those of the other object.
  void deliverContact(SceneObject& volume, SceneObject& other, bool enter);

  PhysicsWorld* physics() const { return physics_.get(); }
  void setPhysics(std::unique_ptr<PhysicsWorld> physics);

 private:
  friend class SceneObject;
  void refresh(Component& component);
  void noteLiveChange(const Component& component);
  void refreshAll(std::vector<Component*>& components);
  void collectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
  void updateActiveInHierarchy(SceneObject& root, std::vector<SceneObject*>& changed);
  void indexTag(SceneObject& object);
  void unindexTag(SceneObject& object);
  void mergePending(std::vector<Component*>& list, std::vector<Component*>& pending);

  Application* app_;
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  uint32_t nextOrder_ = 0;

  // Declared first so that it outlives the objects whose components hold bodies in it.
  std::unique_ptr<PhysicsWorld> physics_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<SceneObject*> objects_;
  std::map<std::string, std::vector<SceneObject*>, std::less<>> byTag_;
  std::vector<std::unique_ptr<SceneObject>> removed_;
  bool objectsRemoved_ = false;

  std::vector<Component*> startPending_;
  std::vector<Component*> startBatch_;
  std::vector<Component*> frameList_, framePending_;
  std::vector<Component*> afterList_, afterPending_;
  std::vector<Component*> mergeBuffer_;

  ScratchLists<SceneObject*> objectScratch_;
  ScratchLists<Component*> componentScratch_;

  struct LiveLookup {
    const std::type_info* cppType;  // compared by address: no hashing of type names a frame
    const TypeInfo* type;
    Component* found;
    bool known;
  };
  mutable std::vector<LiveLookup> firstLive_;  // one entry per type asked about
};

}  // namespace platform
