/*
 * Turns a parsed scene document into a Scene, or into errors that give a place in the JSON. The
 * first pass walks the object specs recursively, creating objects and components and applying
 * names, tags, activity and transforms at once, while component field values are only queued. The
 * second indexes the objects by hierarchy path and then decodes the queue, so a field may refer to
 * an object that appears later in the file. An error in the first pass keeps the second from
 * running, and a scene is returned only if the error list is empty at the end.
 */
#include "platform/scenefile/SceneLoader.h"

#include "platform/reflect/Registry.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace platform {

using Json = nlohmann::json;

// Escapes a key for use in a JSON pointer: "a/b~c" becomes "a~1b~0c". Going character by character
// keeps the '~' it writes from being escaped a second time.
std::string pointerKey(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

namespace {

// Counts prefabs within prefabs, not plain child nesting: the depth grows only in
// instantiatePrefab. Depths 0 to 15 are built and 16 is refused, which ends the recursion of a
// prefab that contains itself.
constexpr int kMaxPrefabDepth = 16;
constexpr size_t kMaxErrors = 50;

// Resolves the hierarchy paths of a scene being built.
class BuildResolver : public RefResolver {
 public:
  BuildResolver(const std::unordered_map<std::string, SceneObject*>& byPath, SceneObject& base)
      : byPath_(byPath), base_(base) {}

  // The value is a path, or an object that holds one under "object". A leading '.' makes the path
  // relative to base_; any other text must match a full hierarchy path exactly.
  SceneObject* resolveObject(const Json& value, std::string& error) override {
    const Json* path = &value;
    if (value.is_object()) {
      auto it = value.find("object");
      if (it == value.end()) {
        error = "expected a hierarchy path or {\"object\": path}";
        return nullptr;
      }
      path = &*it;
    }
    if (!path->is_string()) {
      error = "expected a hierarchy path";
      return nullptr;
    }
    const std::string text = path->get<std::string>();
    SceneObject* found = text.starts_with(".") ? relative(text) : absolute(text);
    if (!found) error = "no object at \"" + text + "\"";
    return found;
  }

 private:
  SceneObject* absolute(const std::string& path) const {
    auto it = byPath_.find(path);
    return it == byPath_.end() ? nullptr : it->second;
  }

  // With "Room/Lamp" as base_, "../Door" goes up to Room and then to its child Door. A step above
  // a root leaves the cursor null, which ends the loop as not found. Empty parts are skipped, so
  // "./Door/" means the same as "./Door".
  SceneObject* relative(const std::string& path) const {
    SceneObject* cursor = &base_;
    size_t start = 0;
    while (cursor && start <= path.size()) {
      const size_t slash = path.find('/', start);
      const std::string part =
          path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      if (part == "..")
        cursor = cursor->parent();
      else if (part != "." && !part.empty())
        cursor = cursor->child(part);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return cursor;
  }

  const std::unordered_map<std::string, SceneObject*>& byPath_;
  SceneObject& base_;
};

// Serves a single build: the finished scene is moved out at the end. The queue points into the
// document, so doc_ must stay alive and unchanged until build() returns.
class SceneBuilder {
 public:
  SceneBuilder(Application& app, std::string file, const Json& doc,
               std::vector<SceneFileError>& errors)
      : app_(app), registry_(app.registry()), file_(std::move(file)), doc_(doc), errors_(errors) {}

  std::unique_ptr<Scene> build() {
    if (!doc_.is_object()) {
      error("", "a scene file holds a JSON object");
      return nullptr;
    }
    // Unknown keys are reported without stopping, so that one run shows more of the mistakes in a
    // file.
    for (auto it = doc_.begin(); it != doc_.end(); ++it)
      if (it.key() != "scene" && it.key() != "buildIndex" && it.key() != "prefabs" &&
          it.key() != "objects" && it.key() != "format" && it.key() != "version" &&
          it.key() != "comment")
        error("/" + pointerKey(it.key()), "unknown key");
    auto name = doc_.find("scene");
    auto index = doc_.find("buildIndex");
    // A Scene cannot be constructed without a name and an index, so these checks stop at once
    // instead of collecting further errors.
    if (name == doc_.end() || !name->is_string())
      return error("/scene", "expected a name"), nullptr;
    if (index == doc_.end() || !index->is_number_integer())
      return error("/buildIndex", "expected an integer"), nullptr;
    if (auto prefabs = doc_.find("prefabs"); prefabs != doc_.end()) {
      // On a bad value prefabs_ stays null, and looking up any prefab then fails too.
      if (!prefabs->is_object())
        error("/prefabs", "expected an object of prefabs by name");
      else
        prefabs_ = &*prefabs;
    }
    auto objects = doc_.find("objects");
    if (objects == doc_.end() || !objects->is_array())
      return error("/objects", "expected an array of objects"), nullptr;

    scene_ = std::make_unique<Scene>(app_, name->get<std::string>(), index->get<int>());
    for (size_t i = 0; i < objects->size(); ++i)
      buildObject((*objects)[i], "/objects/" + std::to_string(i), nullptr, 0);
    // Stops before references are resolved, because an object that failed to build would make
    // correct paths to it fail as well. Entries the caller left in the list count here too, so a
    // build can succeed only with a list that starts empty.
    if (!errors_.empty()) return nullptr;
    // Runs after the whole tree is built, since an instance or an override may still rename an
    // object and so change the paths below it.
    indexPaths();
    applyFields();
    if (!errors_.empty()) return nullptr;
    return std::move(scene_);
  }

 private:
  // A field value waiting for the second pass. It owns nothing: value and key point into the
  // document, fieldsPointer into fieldsPointers_, and the component belongs to the scene being
  // built.
  struct PendingField {
    Component* component;
    const FieldInfo* field;
    const Json* value;
    // Its JSON pointer is these two, put together only for an error.
    const std::string* fieldsPointer;
    const std::string* key;
  };

  // Beyond kMaxErrors further errors are dropped, but the build has failed by then, so the result
  // is the same.
  void error(std::string pointer, std::string message) {
    if (errors_.size() < kMaxErrors)
      errors_.push_back({file_, std::move(pointer), std::move(message)});
  }

  // With a "prefab" key the object is first built from the prefab's spec and the keys of this spec
  // are then applied over it, which makes "name" optional and merges components by type. Without
  // it, a name is required and the object starts with no components.
  SceneObject* buildObject(const Json& spec, const std::string& ptr, SceneObject* parent,
                           int depth) {
    if (!spec.is_object()) {
      error(ptr, "expected an object");
      return nullptr;
    }
    SceneObject* object = nullptr;
    bool fromPrefab = false;
    if (auto prefab = spec.find("prefab"); prefab != spec.end()) {
      object = instantiatePrefab(*prefab, ptr + "/prefab", parent, depth);
      if (!object) return nullptr;
      fromPrefab = true;
    } else {
      auto name = spec.find("name");
      if (name == spec.end() || !name->is_string() || name->get<std::string>().empty()) {
        error(ptr + "/name", "every object needs a name");
        return nullptr;
      }
      object = &scene_->createObject(name->get<std::string>(), parent, true);
    }
    apply(*object, spec, ptr, fromPrefab, depth, true);
    return object;
  }

  // A prefab is not cloned: its spec is built anew for each use. Its field values are therefore
  // queued before those of the instance, and errors inside it point to "/prefabs/..." and not to
  // the place of use.
  SceneObject* instantiatePrefab(const Json& name, const std::string& ptr, SceneObject* parent,
                                 int depth) {
    if (!name.is_string()) return error(ptr, "expected a prefab name"), nullptr;
    if (depth >= kMaxPrefabDepth) return error(ptr, "prefabs nest too deeply (a cycle?)"), nullptr;
    const std::string key = name.get<std::string>();
    if (!prefabs_ || !prefabs_->contains(key))
      return error(ptr, "unknown prefab \"" + key + "\""), nullptr;
    // operator[] on a const document must not be given a missing key; the contains() test above
    // ensures that.
    return buildObject((*prefabs_)[key], "/prefabs/" + pointerKey(key), parent, depth + 1);
  }

  // The keys an object may have, in the order they are applied.
  enum ObjectKey {
    // These values index kObjectKeyNames and the values array in apply, so both enumerators and
    // names must keep the same order.
    kName,
    kTag,
    kActive,
    kPosition,
    kRotation,
    kScale,
    kComponents,
    kOverrides,
    kChildren,
    kObjectKeys
  };
  static constexpr std::string_view kObjectKeyNames[kObjectKeys] = {
      "name",  "tag",        "active",    "position", "rotation",
      "scale", "components", "overrides", "children"};

  // Applies an object's keys to an object built already (its own, a prefab's or an override's).
  // Keys go in a fixed order, so that scene order is file order: an object's components come
  // before those of its children. One pass over the keys finds them all: a scene has thousands.
  void apply(SceneObject& object, const Json& spec, const std::string& ptr, bool mergeComponents,
             int depth, bool allowPrefab) {
    const Json* values[kObjectKeys] = {};
    for (auto it = spec.begin(); it != spec.end(); ++it) {
      const std::string_view key = it.key();
      const auto* found = std::find(std::begin(kObjectKeyNames), std::end(kObjectKeyNames), key);
      const bool listed = found != std::end(kObjectKeyNames);
      // The position of the name in the table is its ObjectKey: "active" is found at 2, which is
      // kActive.
      if (listed) values[found - std::begin(kObjectKeyNames)] = &it.value();
      // An override names neither a prefab nor overrides of its own.
      const bool known = listed ? allowPrefab || *found != "overrides"
                                : key == "comment" || (allowPrefab && key == "prefab");
      if (!known) error(ptr + "/" + pointerKey(it.key()), "unknown key");
    }
    // Already reported as unknown above; clearing it keeps overrides within an override from being
    // applied.
    if (!allowPrefab) values[kOverrides] = nullptr;
    const auto at = [&](ObjectKey key) { return values[key]; };
    const auto where = [&](ObjectKey key) { return ptr + "/" + std::string(kObjectKeyNames[key]); };
    if (const Json* v = at(kName)) {
      if (!v->is_string() || v->get_ref<const std::string&>().empty())
        error(where(kName), "expected a name");
      else if (v->get_ref<const std::string&>().find('/') != std::string::npos)
        error(where(kName), "a name cannot contain '/'");
      else
        object.setName(v->get<std::string>());
    }
    if (const Json* v = at(kTag)) {
      if (!v->is_string() || v->get_ref<const std::string&>().empty())
        error(where(kTag), "expected a tag");
      else
        object.setTag(v->get<std::string>());
    }
    if (const Json* v = at(kActive)) {
      if (!v->is_boolean())
        error(where(kActive), "expected true or false");
      else
        object.setActive(v->get<bool>());
    }
    // Holds no value until decodeValue succeeds, so it is read only after that. The scale below
    // reuses it.
    glm::vec3 p;
    if (const Json* v = at(kPosition); v && decodeValue(p, *v, ptr, "/position"))
      object.setLocalPosition(p);
    glm::quat q;
    if (const Json* v = at(kRotation); v && decodeValue(q, *v, ptr, "/rotation"))
      object.setLocalRotation(q);
    // A single number scales all axes alike: 2 gives (2, 2, 2).
    if (const Json* v = at(kScale)) {
      if (v->is_number())
        object.setLocalScale(glm::vec3(v->get<float>()));
      else if (decodeValue(p, *v, ptr, "/scale"))
        object.setLocalScale(p);
    }
    if (const Json* v = at(kComponents))
      applyComponents(object, *v, where(kComponents), mergeComponents);
    // Goes before the children, so overrides reach only what the prefab brought along; the
    // children listed beside them do not exist yet.
    if (const Json* v = at(kOverrides)) applyOverrides(object, *v, where(kOverrides), depth);
    if (const Json* v = at(kChildren)) {
      if (!v->is_array()) {
        error(where(kChildren), "expected an array of objects");
      } else {
        const std::string children = where(kChildren) + "/";
        // The depth is passed on unchanged, as a child is not a further level of prefabs.
        for (size_t i = 0; i < v->size(); ++i)
          buildObject((*v)[i], children + std::to_string(i), &object, depth);
      }
    }
  }

  // Each key is a path below the prefab's root, such as "Arm/Hand", and its value is applied like
  // an instance's keys. Paths are looked up one by one as the overrides are applied, so once an
  // override has renamed its target, later paths must use the new name.
  void applyOverrides(SceneObject& root, const Json& overrides, const std::string& ptr, int depth) {
    if (!overrides.is_object()) {
      error(ptr, "expected an object of overrides by relative path");
      return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      const std::string at = ptr + "/" + pointerKey(it.key());
      SceneObject* target = descendant(root, it.key());
      if (!target) {
        error(at, "no object \"" + it.key() + "\" inside \"" + root.name() + "\"");
        continue;
      }
      if (!it.value().is_object()) {
        error(at, "expected an object");
        continue;
      }
      apply(*target, it.value(), at, true, depth, false);
    }
  }

  // Takes each part as a child's name. Unlike BuildResolver::relative it gives "." and ".." no
  // meaning, so an override cannot climb out of the prefab.
  static SceneObject* descendant(SceneObject& root, const std::string& path) {
    SceneObject* cursor = &root;
    size_t start = 0;
    while (cursor) {
      const size_t slash = path.find('/', start);
      cursor =
          cursor->child(path.substr(start, slash == std::string::npos ? slash : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return cursor;
  }

  void applyComponents(SceneObject& object, const Json& list, const std::string& ptr, bool merge) {
    if (!list.is_array()) {
      error(ptr, "expected an array of components");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& spec = list[i];
      const std::string at = ptr + "/" + std::to_string(i);
      if (!spec.is_object()) {
        error(at, "expected {\"type\": ..., \"fields\": {...}}");
        continue;
      }
      auto type = spec.find("type");
      if (type == spec.end() || !type->is_string()) {
        error(at + "/type", "expected a component type name");
        continue;
      }
      const TypeInfo* info = registry_.find(type->get<std::string>());
      if (!info || !info->isComponent()) {
        error(at + "/type", "unknown component type \"" + type->get<std::string>() + "\"");
        continue;
      }
      // Merging reuses the component the object has of this type, so an instance or override edits
      // the prefab's own and adds only types that are absent. Without merging each entry adds a
      // component, even a second one of the same type.
      Component* component = merge ? object.component(*info) : nullptr;
      if (!component) component = &scene_->addComponent(object, *info);
      for (auto it = spec.begin(); it != spec.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        if (key == "enabled") {
          if (!it.value().is_boolean())
            error(at + "/enabled", "expected true or false");
          else
            component->setEnabled(it.value().get<bool>());
        } else if (key == "fields") {
          queueFields(*component, it.value(), at + "/fields");
        } else {
          error(at + "/" + pointerKey(key), "unknown key");
        }
      }
    }
  }

  // Checks at once that each field exists and can be set, but leaves the value undecoded, since it
  // may refer to an object that is not built yet.
  void queueFields(Component& component, const Json& fields, const std::string& ptr) {
    if (!fields.is_object()) {
      error(ptr, "expected an object of field values");
      return;
    }
    const TypeInfo& type = component.type();
    // One string serves all fields of this block, which avoids building a pointer text for each
    // field.
    const std::string* fieldsPointer = &fieldsPointers_.emplace_back(ptr);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const FieldInfo* field = type.field(it.key());
      if (!field) {
        error(ptr + "/" + pointerKey(it.key()), type.name + " has no field \"" + it.key() + "\"");
      } else if (field->readOnly || !field->set) {
        error(ptr + "/" + pointerKey(it.key()),
              "field \"" + it.key() + "\" of " + type.name + " cannot be set in a scene");
      } else {
        pending_.push_back({&component, field, &it.value(), fieldsPointer, &it.key()});
      }
    }
  }

  // `ptr` + `key` names the value; the pointer is only put together for an error.
  template <class T>
  bool decodeValue(T& out, const Json& value, const std::string& ptr, std::string_view key) {
    // Decoding needs a resolver even for plain vectors and rotations, which hold no references.
    NullResolver none;
    DecodeContext ctx{none, registry_};
    if (auto err = Codec<T>::decode(out, value, ctx)) {
      // The codec's pointer is relative to the value. With ptr "/objects/3", key "/position" and
      // "/1" from the codec, the error names "/objects/3/position/1".
      error(ptr + std::string(key) + err->pointer, err->message);
      return false;
    }
    return true;
  }

  struct NullResolver : RefResolver {
    SceneObject* resolveObject(const Json&, std::string& error) override {
      error = "no reference expected here";
      return nullptr;
    }
  };

  // try_emplace keeps the first entry, so when several objects share a path, it means the first of
  // them in scene order.
  void indexPaths() {
    for (SceneObject* o : scene_->objects()) byPath_.try_emplace(o->hierarchyPath(), o);
  }

  // Later writes win: a prefab's value, then the instance's, then an override's.
  void applyFields() {
    for (const PendingField& p : pending_) {
      // Relative paths start at the component's own object, so a "./Muzzle" in a prefab finds the
      // child of each instance, while an absolute path leads every instance to the same object.
      BuildResolver resolver(byPath_, p.component->object());
      DecodeContext ctx{resolver, registry_};
      // A failed field does not end the loop; the rest are still tried and their errors collected.
      if (auto err = p.field->set(*p.component, *p.value, ctx))
        error(*p.fieldsPointer + "/" + pointerKey(*p.key) + err->pointer, err->message);
    }
  }

  Application& app_;
  const Registry& registry_;
  std::string file_;
  const Json& doc_;
  std::vector<SceneFileError>& errors_;
  // Points into doc_; null when the file has no usable prefabs.
  const Json* prefabs_ = nullptr;
  std::unique_ptr<Scene> scene_;
  // Kept in the order of queueing, which is what decides the winner when a field is given more
  // than once.
  std::vector<PendingField> pending_;
  std::deque<std::string> fieldsPointers_;  // stays put while pending_ refers into it
  std::unordered_map<std::string, SceneObject*> byPath_;
};

}  // namespace

// `file` only labels the errors; nothing is read from disk here. On success the scene is returned
// without having gone live: goLive() is left to the caller. On failure the result is null and
// `errors` says why.
std::unique_ptr<Scene> buildScene(Application& app, const std::string& file, const Json& document,
                                  std::vector<SceneFileError>& errors) {
  return SceneBuilder(app, file, document, errors).build();
}

}  // namespace platform
