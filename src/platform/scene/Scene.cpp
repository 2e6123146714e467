#include "platform/scene/Scene.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Application.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace platform {

namespace {
bool byOrderKey(const Component* a, const Component* b);
}  // namespace

// Component keys combine the type's execution order and scene order in one integer.
static uint64_t makeOrderKey(int typeOrder, uint32_t sceneOrder) {
  // Adding 2^31 maps the signed order onto 0 to 2^32 - 1, so negative orders sort below positive
  // ones once unsigned. Order -1 with scene order 5 gives 0x7FFFFFFF00000005, while the keys of
  // order 0 start at 0x8000000000000000.
  const auto shifted = static_cast<uint64_t>(static_cast<int64_t>(typeOrder) + (int64_t{1} << 31));
  return (shifted << 32) | sceneOrder;
}

Scene::Scene(Application& app, std::string name, int buildIndex)
    : app_(&app), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Objects go before the physics world (declared earlier, destroyed later).
  removed_.clear();
  roots_.clear();
}

void Scene::setPhysics(std::unique_ptr<PhysicsWorld> physics) {
  physics_ = std::move(physics);
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent, bool active) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name), nextOrder_++);
  SceneObject& o = *object;
  o.activeSelf_ = active;
  o.parent_ = parent;
  o.activeInHierarchy_ = active && (!parent || parent->activeInHierarchy_);
  if (parent && parent->removed_) {
    // Born absent: it never joins the scene's lists and is freed with its parent.
    app_->log().error("object " + o.name_ + " created under the removed " + parent->name_ +
                      " is removed with it");
    app_->objectTable().markRemoved(o.handle_, o.hierarchyPath());
    o.removed_ = true;
    o.activeInHierarchy_ = false;
    parent->children_.push_back(std::move(object));
    return o;
  }
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  objects_.push_back(&o);
  indexTag(o);
  return o;
}

Component& Scene::addComponent(SceneObject& object, const TypeInfo& type) {
  std::unique_ptr<Component> component = type.create();
  Component& c = *component;
  c.object_ = &object;
  c.type_ = &type;
  c.orderKey_ = makeOrderKey(type.order, nextOrder_++);
  object.components_.push_back(std::move(component));
  if (live_) refresh(c);
  return c;
}

void Scene::goLive() {
  if (live_) return;
  // Set first, because refresh ignores components while it is false. The list below is complete
  // before the first callback, since a callback may create objects and so grow objects_.
  live_ = true;
  std::vector<Component*> all;
  for (SceneObject* o : objects_)
    if (o->activeInHierarchy_)
      for (const auto& c : o->components_) all.push_back(c.get());
  refreshAll(all);
}

// Brings a component's callbacks in line with its object and flags: created when its object
// is first active in hierarchy; onEnable/onDisable as it becomes live or stops being live.
void Scene::refresh(Component& c) {
  if (!live_ || c.destroyed_) return;
  SceneObject& o = *c.object_;
  // Creation depends on the object's activity, not on the enabled flag: a disabled component on an
  // active object gets onCreate but no onEnable. created_ is set before the call so that a nested
  // refresh cannot create twice.
  if (!c.created_) {
    if (!o.activeInHierarchy_ || o.removed_) return;
    c.created_ = true;
    c.onCreate();
  }
  // Worked out after onCreate, which may have disabled the component or switched off its object.
  const bool shouldBeLive = o.activeInHierarchy_ && !o.removed_ && c.enabled_;
  if (shouldBeLive && !c.live_) {
    c.live_ = true;
    noteLiveChange(c);
    // Switching off and on again before the first start queues it twice; runStart skips the second
    // entry because started_ is set by then.
    if (!c.started_) startPending_.push_back(&c);
    // Walks only hold live components; one that went dark was dropped and comes back here.
    if (c.type_->hasFrame && !c.inFrameWalk_) {
      c.inFrameWalk_ = true;
      framePending_.push_back(&c);
    }
    if (c.type_->hasAfterFrame && !c.inAfterWalk_) {
      c.inAfterWalk_ = true;
      afterPending_.push_back(&c);
    }
    c.onEnable();
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    noteLiveChange(c);
    c.onDisable();
  }
}

void Scene::refreshAll(std::vector<Component*>& components) {
  std::sort(components.begin(), components.end(), byOrderKey);  // keys are unique
  // A callback may already have changed a component further down the list; refresh reads the
  // current flags, so a second visit fires nothing twice.
  for (Component* c : components) refresh(*c);
}

void Scene::collectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const {
  out.push_back(&root);
  // Breadth first from the root just appended, so earlier contents of the list are not walked
  // again. Indexes are used because push_back may move the storage.
  for (size_t i = out.size() - 1; i < out.size(); ++i)
    for (const auto& child : out[i]->children_) out.push_back(child.get());
}

void Scene::updateActiveInHierarchy(SceneObject& root, std::vector<SceneObject*>& changed) {
  const ScratchLists<SceneObject*>::Lease pending(objectScratch_);
  pending->push_back(&root);
  while (!pending->empty()) {
    SceneObject* o = pending->back();
    pending->pop_back();
    // A parent is updated before its children are pushed, so its flag is current here and stands
    // for all ancestors.
    const bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
    if (now == o->activeInHierarchy_) continue;  // the subtree below keeps its state
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    for (const auto& child : o->children_) pending->push_back(child.get());
  }
}

void Scene::setActive(SceneObject& object, bool active) {
  if (object.removed_ || object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  const ScratchLists<SceneObject*>::Lease changed(objectScratch_);
  updateActiveInHierarchy(object, *changed);
  if (!live_ || changed->empty()) return;
  // Gathered in full before any callback, which could add components to these objects and upset
  // the iteration.
  const ScratchLists<Component*>::Lease components(componentScratch_);
  for (SceneObject* o : *changed)
    for (const auto& c : o->components_) {
      // Timed sequences stop with their owner's object.
      if (!o->activeInHierarchy_) app_->scheduler().dropSequencesOf(*c);
      components->push_back(c.get());
    }
  refreshAll(*components);
}

void Scene::setEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  refresh(component);
}

void Scene::setTag(SceneObject& object, std::string tag) {
  if (object.tag_ == tag) return;
  // Must come before the assignment, as the old tag is the key under which the object is found.
  unindexTag(object);
  object.tag_ = std::move(tag);
  indexTag(object);
}

void Scene::indexTag(SceneObject& object) {
  auto& list = byTag_[object.tag_];
  // Sorted by scene order so that findWithTag can take the first match: with 2 and 9 in the list,
  // a retagged object 5 goes between them.
  auto at = std::upper_bound(
      list.begin(), list.end(), &object,
      [](const SceneObject* a, const SceneObject* b) { return a->sceneOrder_ < b->sceneOrder_; });
  list.insert(at, &object);
}

void Scene::unindexTag(SceneObject& object) {
  auto it = byTag_.find(object.tag_);
  if (it == byTag_.end()) return;
  auto& list = it->second;
  auto at = std::lower_bound(
      list.begin(), list.end(), &object,
      [](const SceneObject* a, const SceneObject* b) { return a->sceneOrder_ < b->sceneOrder_; });
  if (at != list.end() && *at == &object) list.erase(at);
}

void Scene::remove(SceneObject& object) {
  if (object.removed_) return;
  const ScratchLists<SceneObject*>::Lease subtree(objectScratch_);
  collectSubtree(object, *subtree);
  // An onDisable may remove an ancestor while a removal below it runs: what is already
  // removed has been dealt with.
  std::erase_if(*subtree, [](const SceneObject* o) { return o->removed_; });
  for (SceneObject* o : *subtree) {
    app_->objectTable().markRemoved(o->handle_, o->hierarchyPath());
    o->removed_ = true;
  }
  const ScratchLists<Component*>::Lease components(componentScratch_);
  for (SceneObject* o : *subtree)
    for (const auto& c : o->components_) {
      app_->scheduler().dropSequencesOf(*c);
      components->push_back(c.get());
    }
  refreshAll(*components);  // live components hear onDisable

  // Detach from the hierarchy now; the memory waits for the end of the frame.
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& p) { return p.get() == &object; });
  assert(it != siblings.end());
  removed_.push_back(std::move(*it));
  siblings.erase(it);
  objectsRemoved_ = true;
}

void Scene::destroyRemoved() {
  if (!objectsRemoved_) return;
  objectsRemoved_ = false;
  const ScratchLists<SceneObject*>::Lease dying(objectScratch_);
  for (const auto& root : removed_) collectSubtree(*root, *dying);
  for (SceneObject* o : *dying) {
    unindexTag(*o);
    for (const auto& c : o->components_) c->destroyed_ = true;
  }
  const auto isDestroyed = [](const Component* c) { return c->destroyed_; };
  // The filters read the components and objects themselves, so they must run before removed_ is
  // cleared. firstLive_ needs no filter: going dark in remove already reset its entry.
  std::erase_if(startPending_, isDestroyed);
  std::erase_if(frameList_, isDestroyed);
  std::erase_if(framePending_, isDestroyed);
  std::erase_if(afterList_, isDestroyed);
  std::erase_if(afterPending_, isDestroyed);
  std::erase_if(objects_, [](const SceneObject* o) { return o->removed_; });
  removed_.clear();
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (SceneObject* o : it->second)
    if (o->activeInHierarchy_ && !o->removed_) return o;
  return nullptr;
}

SceneObject* Scene::findByPath(std::string_view path) const {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string_view::npos ? path.size() : slash;
    parts.push_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (parts.empty()) return nullptr;
  for (SceneObject* o : objects_) {
    if (o->removed_ || o->name_ != parts.back()) continue;
    const SceneObject* cursor = o;
    bool match = true;
    // Climbs one parent per remaining part: for HUD/Timer an object Timer matches if its parent is
    // HUD, whatever lies above.
    for (size_t i = parts.size() - 1; i-- > 0;) {
      cursor = cursor->parent_;
      if (!cursor || cursor->name_ != parts[i]) {
        match = false;
        break;
      }
    }
    if (match) return o;
  }
  return nullptr;
}

std::vector<Component*> Scene::componentsOfType(const TypeInfo& type) const {
  std::vector<Component*> out;
  for (SceneObject* o : objects_)
    for (const auto& c : o->components_)
      if (&c->type() == &type) out.push_back(c.get());
  return out;
}

Component* Scene::firstLive(const std::type_info& cppType) const {
  auto lookup = std::find_if(firstLive_.begin(), firstLive_.end(),
                             [&](const LiveLookup& l) { return l.cppType == &cppType; });
  if (lookup == firstLive_.end()) {
    const TypeInfo* type = app_->registry().find(cppType);
    // A type without registration is known from the start, with null as its lasting answer.
    lookup = firstLive_.insert(lookup, {&cppType, type, nullptr, type == nullptr});
  }
  if (lookup->known) return lookup->found;
  lookup->found = nullptr;
  lookup->known = true;
  for (SceneObject* o : objects_)
    for (const auto& c : o->components_)
      if (c->type_ == lookup->type && c->live_) return lookup->found = c.get();
  return nullptr;
}

void Scene::noteLiveChange(const Component& component) {
  // Both directions matter: with the answer on object 7, one going live on object 3 takes its
  // place.
  for (LiveLookup& lookup : firstLive_)
    if (lookup.type == component.type_) lookup.known = false;
}

Component* Scene::firstOfType(const TypeInfo& type) const {
  for (SceneObject* o : objects_)
    if (Component* c = o->component(type)) return c;
  return nullptr;
}

// Merged through a buffer of our own: std::inplace_merge would allocate one every time.
void Scene::mergePending(std::vector<Component*>& list, std::vector<Component*>& pending) {
  if (pending.empty()) return;
  std::sort(pending.begin(), pending.end(), byOrderKey);
  mergeBuffer_.clear();
  // Both inputs must be sorted; the list is, because walking drops entries without reordering the
  // rest.
  std::merge(list.begin(), list.end(), pending.begin(), pending.end(),
             std::back_inserter(mergeBuffer_), byOrderKey);
  list.assign(mergeBuffer_.begin(), mergeBuffer_.end());
  pending.clear();
}

void Scene::runStart() {
  // A component that becomes live during this step (say, on an object another component's
  // onStart activates) starts in the same step, so it still gets this frame's onFrame.
  while (!startPending_.empty()) {
    // The swap leaves the pending list empty for callbacks to add to while the batch is walked.
    startBatch_.swap(startPending_);
    std::stable_sort(startBatch_.begin(), startBatch_.end(), byOrderKey);
    for (Component* c : startBatch_) {
      // One that went dark is skipped but not lost: started_ is still false, so refresh queues it
      // again.
      if (c->destroyed_ || !c->live_ || c->started_) continue;
      c->started_ = true;
      c->onStart();
    }
    startBatch_.clear();
  }
}

// Walks the list, calling `step` on live started components and dropping those that are no
// longer live (they rejoin through the pending list when they become live again). Callbacks
// only add to the pending list, so compacting behind the walk is safe.
template <class Step>
static void walk(std::vector<Component*>& list, bool Component::*inWalk, Step step) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->live()) {
      c->*inWalk = false;
      continue;
    }
    // kept never passes i, so no unread entry is overwritten: with B dark, A B C becomes A C. A
    // live component that has not started keeps its place without a call.
    list[kept++] = c;
    if (c->started()) step(*c);
  }
  list.resize(kept);
}

void Scene::runFrame() {
  mergePending(frameList_, framePending_);
  walk(frameList_, &Component::inFrameWalk_, [](Component& c) { c.onFrame(); });
}

void Scene::runAfterFrame() {
  mergePending(afterList_, afterPending_);
  walk(afterList_, &Component::inAfterWalk_, [](Component& c) { c.afterFrame(); });
}

void Scene::deliverContact(SceneObject& volume, SceneObject& other, bool enter) {
  const auto deliver = [enter](SceneObject& target, SceneObject& with) {
    // Index walk: a handler may add components; a removal stops the callbacks at once.
    for (size_t i = 0; i < target.components_.size(); ++i) {
      // Checked before each callback, as the one before may have removed either object or switched
      // off the target.
      if (target.removed_ || with.removed_ || !target.activeInHierarchy_) return;
      Component* c = target.components_[i].get();
      if (!c->live_) continue;
      if (enter) {
        c->onContactEnter(with);
      } else {
        c->onContactExit(with);
      }
    }
  };
  // If the volume's handlers remove either object, the other side hears nothing.
  deliver(volume, other);
  deliver(other, volume);
}

namespace {
bool byOrderKey(const Component* a, const Component* b) {
  return a->orderKey() < b->orderKey();
}
}  // namespace

}  // namespace platform
