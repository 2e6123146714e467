/*
 * Stores local transforms and works out world values by climbing the parent chain on each call,
 * with nothing cached. Tags, activity and added components go to the owning scene, which keeps its
 * index, flags and callbacks in step. An object takes a slot in the application's object table
 * when built and frees it when destroyed, and ObjectRef looks objects up through that slot.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Math.h"
#include "platform/reflect/Registry.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace platform {

ObjectRef::ObjectRef(SceneObject* object) {
  // Null or an already removed object leaves the reference unset, so it has no removed path
  // either.
  if (!object || object->removed()) return;
  table_ = &object->app().objectTable();
  handle_ = object->handle();
}

std::string ObjectRef::removedPath() const {
  if (!table_) return {};
  const std::string* path = table_->removedPath(handle_);
  return path ? *path : std::string();
}

SceneObject::SceneObject(Scene& scene, std::string name, uint32_t sceneOrder)
    : scene_(&scene), name_(std::move(name)), sceneOrder_(sceneOrder) {
  handle_ = scene.app().objectTable().add(this);
}

SceneObject::~SceneObject() {
  // Children and components go first; the slot is released last so that references held by
  // dying components still see a consistent table.
  children_.clear();
  components_.clear();
  // Members would otherwise be destroyed after this body, and so after the release, which is why
  // both lists are cleared by hand.
  scene_->app().objectTable().release(handle_);
}

Application& SceneObject::app() const {
  return scene_->app();
}

void SceneObject::setTag(std::string tag) {
  scene_->setTag(*this, std::move(tag));
}
void SceneObject::setActive(bool active) {
  scene_->setActive(*this, active);
}

std::string SceneObject::hierarchyPath() const {
  if (!parent_) return name_;
  return parent_->hierarchyPath() + "/" + name_;
}

SceneObject* SceneObject::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name && !c->removed_) return c.get();
  return nullptr;
}

glm::mat4 SceneObject::worldMatrix() const {
  // Translation * rotation * scale, written out: the same matrix without two products.
  glm::mat4 local = glm::mat4_cast(localRotation_);
  // Scaling the rotation's columns applies scale first: scale (2, 1, 1) without rotation sends (1,
  // 0, 0) to (2, 0, 0) before the translation.
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1.0f);
  return parent_ ? parent_->worldMatrix() * local : local;
}

glm::vec3 SceneObject::position() const {
  if (!parent_) return localPosition_;
  return glm::vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1.0f));
}

glm::quat SceneObject::rotation() const {
  if (!parent_) return localRotation_;
  return glm::normalize(parent_->rotation() * localRotation_);
}

void SceneObject::setPosition(glm::vec3 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  // Needs an invertible parent matrix, so no zero scale above. With an unrotated, unscaled parent
  // at x = 10, world x = 12 becomes local x = 2.
  setLocalPosition(glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(world, 1.0f)));
}

void SceneObject::setRotation(glm::quat world) {
  if (!parent_) {
    setLocalRotation(world);
    return;
  }
  // World is parent times local, so the inverse goes on the left.
  setLocalRotation(glm::inverse(parent_->rotation()) * world);
}

void SceneObject::rotateEuler(glm::vec3 degrees) {
  setLocalRotation(localRotation_ * eulerDegrees(degrees));
}

Component* SceneObject::component(const TypeInfo& type) const {
  // Matches the exact type, unlike get, which also accepts derived types.
  for (const auto& c : components_)
    if (&c->type() == &type) return c.get();
  return nullptr;
}

Component* SceneObject::component(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->type().name == typeName) return c.get();
  return nullptr;
}

Component& SceneObject::add(const TypeInfo& type) {
  return scene_->addComponent(*this, type);
}

Component& SceneObject::add(const std::type_info& type) {
  const TypeInfo* info = app().registry().find(type);
  // Adding a type nobody registered is a programmer's mistake, not a content one.
  if (!info) throw std::logic_error(std::string("unregistered component type ") + type.name());
  return add(*info);
}

}  // namespace platform
