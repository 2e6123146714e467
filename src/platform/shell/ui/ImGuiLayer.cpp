/*
 * Owns the ImGui context, fonts and renderer; each frame runs begin, then drawing into under() and
 * over(), then end, which renders both lists.
 */
#include "platform/shell/ui/ImGuiLayer.h"

#include <imgui.h>

namespace platform::shell {

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is kept between runs
  io.LogFilename = nullptr;
  io.BackendRendererName = "jeep";
  // The fonts must be in the atlas before the renderer is built from it.
  fonts_ = std::make_unique<FontSet>(FontSet::defaultFile());
  try {
    renderer_ = std::make_unique<UiRenderer>(*io.Fonts);
  } catch (...) {
    // A constructor that throws never reaches its destructor, so the context is freed here.
    ImGui::DestroyContext(context_);
    throw;
  }
}

ImGuiLayer::~ImGuiLayer() {
  // The renderer goes first, while the context still exists.
  renderer_.reset();
  ImGui::DestroyContext(context_);
}

void ImGuiLayer::begin(glm::vec2 screen, glm::vec2 pixelsPerPoint, float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(std::max(screen.x, 1.0f), std::max(screen.y, 1.0f));
  io.DisplayFramebufferScale = ImVec2(pixelsPerPoint.x, pixelsPerPoint.y);
  // ImGui needs a time step above zero.
  io.DeltaTime = seconds > 1e-4f ? seconds : 1e-4f;
  ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::under() {
  return *ImGui::GetBackgroundDrawList();
}

ImDrawList& ImGuiLayer::over() {
  return *ImGui::GetForegroundDrawList();
}

void ImGuiLayer::end() {
  ImGui::Render();
  renderer_->draw(*ImGui::GetDrawData());
}

}  // namespace platform::shell
