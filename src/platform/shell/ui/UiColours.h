/*
 * Pure functions on RGBA colours with components from 0 to 1, used to derive a button's shades
 * from its base colour. Values are brought into range only on conversion to ImGui's packed form.
 */
#pragma once
// Colours of the UI drawing: conversion to ImGui and the shades of hover, press and disabled.

#include <imgui.h>

#include <glm/glm.hpp>

#include <algorithm>

namespace platform::shell {

inline ImU32 toImColour(glm::vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(
      ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
             std::clamp(c.a, 0.0f, 1.0f)));
}

// An `amount` of 0 changes nothing and 1 gives white; the alpha stays as it is.
inline glm::vec4 lighter(glm::vec4 c, float amount) {
  return {glm::mix(glm::vec3(c), glm::vec3(1.0f), amount), c.a};
}

inline glm::vec4 darker(glm::vec4 c, float amount) {
  return {glm::vec3(c) * (1.0f - amount), c.a};
}

inline glm::vec4 withAlpha(glm::vec4 c, float alpha) {
  return {glm::vec3(c), alpha};
}

inline glm::vec4 greyedOut(glm::vec4 c) {
  const float grey = glm::dot(glm::vec3(c), glm::vec3(0.3f, 0.59f, 0.11f));
  // Moves 70% of the way to the grey of equal brightness, then dims. Pure red has a grey of 0.3
  // and ends at about (0.41, 0.17, 0.17).
  return {glm::mix(glm::vec3(c), glm::vec3(grey), 0.7f) * 0.8f, c.a * 0.8f};
}

inline ImVec2 toIm(glm::vec2 v) {
  return {v.x, v.y};
}

}  // namespace platform::shell
