#pragma once
// Scene values for level content, rounded so that the file stays short and stable: positions
// to the centimetre, angles to a tenth of a degree.

#include "Node.h"

#include <glm/glm.hpp>

namespace scenegen {

double centimetres(float v);
json point(glm::vec3 p);
json yaw(float degrees);
json colour(double r, double g, double b, double a = 1.0);
// Places a node: position and heading.
Node& placed(Node& node, glm::vec3 p, float yawDegrees);
json placedInstance(const std::string& prefab, const std::string& name, glm::vec3 p,
                    float yawDegrees, json keys = json::object());

}  // namespace scenegen
