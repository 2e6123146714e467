#pragma once
// Builders for scene-file objects, so that the generator reads like the scene it makes.

#include <nlohmann/json.hpp>

#include <string>

namespace scenegen {

using nlohmann::json;

// A reference to a component's operation, as buttons and contact relays hold it.
json op(const std::string& object, const std::string& component, const std::string& operation);

class Node {
 public:
  explicit Node(std::string name);
  Node& tag(const std::string& t);
  Node& active(bool a);
  Node& at(float x, float y, float z);
  Node& rotated(float ex, float ey, float ez);  // Euler degrees
  Node& scaled(float x, float y, float z);
  Node& scaled(float s) { return scaled(s, s, s); }
  Node& set(const std::string& key, json value);  // any other key of the object
  Node& with(const std::string& type, json fields = json::object());
  Node& disabled(const std::string& type, json fields = json::object());
  Node& add(const Node& child);
  Node& add(const json& child);
  const json& doc() const { return j_; }
  operator const json&() const { return j_; }

 private:
  json j_;
};

// A prefab instance with overrides of its root's keys.
json instance(const std::string& prefab, const std::string& name, json keys = json::object());

json vec(float x, float y, float z);
json vec(float x, float y, float z, float w);
json rgba(float r, float g, float b, float a = 1.0f);

}  // namespace scenegen
