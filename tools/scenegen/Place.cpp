/*
 * Turns positions and headings into rounded JSON values and writes them onto nodes or prefab
 * instances. Rotations made here turn about the y axis only.
 */
#include "Place.h"

#include <cmath>

namespace scenegen {

double centimetres(float v) {
  return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

json point(glm::vec3 p) {
  return json::array({centimetres(p.x), centimetres(p.y), centimetres(p.z)});
}

json yaw(float degrees) {
  double d = std::fmod(static_cast<double>(degrees), 360.0);
  // fmod keeps the sign of its input, so -90 stays -90 until this makes it 270.
  if (d < 0.0) d += 360.0;
  return json::array({0, std::round(d * 10.0) / 10.0, 0});
}

json colour(double r, double g, double b, double a) {
  return json::array({r, g, b, a});
}

Node& placed(Node& node, glm::vec3 p, float yawDegrees) {
  return node.set("position", point(p)).set("rotation", yaw(yawDegrees));
}

json placedInstance(const std::string& prefab, const std::string& name, glm::vec3 p,
                    float yawDegrees, json keys) {
  // Replaces any position or rotation the caller left in the keys.
  keys["position"] = point(p);
  keys["rotation"] = yaw(yawDegrees);
  return instance(prefab, name, std::move(keys));
}

}  // namespace scenegen
