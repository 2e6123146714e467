#pragma once
// A scene object: name, tag, own active flag, parent and children, a local transform and its
// components. World values are computed through the parent chain.

#include "platform/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class Application;
class Component;
class Scene;
struct TypeInfo;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name, uint32_t sceneOrder);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // Identity
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  Scene& scene() const { return *scene_; }
  Application& app() const;
  ObjectHandle handle() const { return handle_; }
  uint32_t sceneOrder() const { return sceneOrder_; }
  bool removed() const { return removed_; }
  std::string hierarchyPath() const;

  // Activity: active in hierarchy = own flag and every ancestor's.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* child(std::string_view name) const;

  // Transform
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    touch();
  }
  void setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    touch();
  }
  void setLocalScale(glm::vec3 s) {
    localScale_ = s;
    touch();
  }
  glm::vec3 position() const;
  glm::quat rotation() const;
  void setPosition(glm::vec3 world);
  void setRotation(glm::quat world);
  glm::mat4 worldMatrix() const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  // The new local rotation is the old one followed by the Euler rotation (own axes).
  void rotateEuler(glm::vec3 degrees);
  // Counts writes of this object's own transform; physics uses it to notice teleports.
  uint32_t transformVersion() const { return transformVersion_; }
  // Changes whenever the world transform may have: the writes of this object's transform and
  // of its ancestors' added up. Far cheaper to watch than the world pose itself.
  uint64_t chainTransformVersion() const {
    uint64_t sum = 0;
    for (const SceneObject* o = this; o; o = o->parent_) sum += o->transformVersion_;
    return sum;
  }

  // Components
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* component(const TypeInfo& type) const;
  Component* component(std::string_view typeName) const;
  // Adds a component the way the scene loader does: created at once when active in hierarchy.
  Component& add(const TypeInfo& type);
  // The same for a registered C++ type.
  Component& add(const std::type_info& type);
  template <class T>
  T& add() {
    return static_cast<T&>(add(typeid(T)));
  }

 private:
  friend class Scene;
  void touch() { ++transformVersion_; }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  ObjectHandle handle_;
  uint32_t sceneOrder_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object joins the scene
  bool removed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;  // a parent owns its children
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  uint32_t transformVersion_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

namespace platform {

// Acting through a reference: an absent one makes the single action do nothing.
inline void setActive(const ObjectRef& ref, bool active) {
  if (SceneObject* o = ref.get()) o->setActive(active);
}

}  // namespace platform
