/*
 * Builds scene objects as JSON documents through chained calls that each write one key or append
 * to one array. A Node holds nothing but its document, and a key that was never set is absent from
 * the output. Adding a child copies the child's document, so later changes to the child do not
 * reach the parent. Float vectors and colours pass through tidy() so that they print briefly.
 */
#include "Node.h"

#include <charconv>

namespace scenegen {

namespace {
// The double that prints as the float's shortest form, so that 0.05f is written 0.05.
double tidy(float v) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, v);
  double out = v;
  // Reading the short text back as a double is what drops the float's noise; widened directly,
  // 0.05f would print as 0.05000000074505806.
  std::from_chars(text, written.ptr, out);
  return out;
}
}  // namespace

json op(const std::string& object, const std::string& component, const std::string& operation) {
  return {{"object", object}, {"component", component}, {"op", operation}};
}

json vec(float x, float y, float z) {
  return json::array({tidy(x), tidy(y), tidy(z)});
}
json vec(float x, float y, float z, float w) {
  return json::array({tidy(x), tidy(y), tidy(z), tidy(w)});
}
json rgba(float r, float g, float b, float a) {
  return json::array({tidy(r), tidy(g), tidy(b), tidy(a)});
}

Node::Node(std::string name) {
  j_["name"] = std::move(name);
}

Node& Node::tag(const std::string& t) {
  j_["tag"] = t;
  return *this;
}

Node& Node::active(bool a) {
  j_["active"] = a;
  return *this;
}

Node& Node::at(float x, float y, float z) {
  j_["position"] = vec(x, y, z);
  return *this;
}

Node& Node::rotated(float ex, float ey, float ez) {
  j_["rotation"] = vec(ex, ey, ez);
  return *this;
}

Node& Node::scaled(float x, float y, float z) {
  j_["scale"] = vec(x, y, z);
  return *this;
}

Node& Node::set(const std::string& key, json value) {
  j_[key] = std::move(value);
  return *this;
}

Node& Node::with(const std::string& type, json fields) {
  json c = {{"type", type}};
  if (!fields.empty()) c["fields"] = std::move(fields);
  // The first push onto the absent key turns null into an array, so an object without components
  // has no such key.
  j_["components"].push_back(std::move(c));
  return *this;
}

Node& Node::disabled(const std::string& type, json fields) {
  // with() has to run first: back() is then the component just appended, not an earlier one.
  with(type, std::move(fields));
  j_["components"].back()["enabled"] = false;
  return *this;
}

Node& Node::add(const Node& child) {
  return add(child.doc());
}

Node& Node::add(const json& child) {
  j_["children"].push_back(child);
  return *this;
}

json instance(const std::string& prefab, const std::string& name, json keys) {
  json j = std::move(keys);
  // Written after the overrides are taken in, so a "prefab" or "name" among the keys is replaced.
  j["prefab"] = prefab;
  j["name"] = name;
  return j;
}

}  // namespace scenegen
