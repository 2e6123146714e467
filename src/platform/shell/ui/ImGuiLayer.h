#pragma once
// Dear ImGui as a 2D drawing surface over the 3D view: no windows and no widgets of its own,
// only draw lists and the UI's fonts. Needs the window's OpenGL context for its whole life.

#include "platform/shell/ui/FontSet.h"
#include "platform/shell/ui/UiRenderer.h"

#include <glm/glm.hpp>

#include <memory>

struct ImDrawList;
struct ImGuiContext;

namespace platform::shell {

class ImGuiLayer {
 public:
  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // `screen` in window coordinates; `pixelsPerPoint` the drawable's pixels per window unit.
  void begin(glm::vec2 screen, glm::vec2 pixelsPerPoint, float seconds);
  ImDrawList& under();  // the scene's UI
  ImDrawList& over();   // what covers it (adverts)
  void end();

  const FontSet& fonts() const { return *fonts_; }

 private:
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace platform::shell
