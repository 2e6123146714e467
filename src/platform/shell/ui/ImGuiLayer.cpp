/*
 * Owns an ImGui context and its OpenGL 3 backend and runs one frame at a time. Between begin and
 * end callers add shapes to the under and over lists; end turns both into OpenGL draw calls. The
 * lists belong to the current frame, so they are fetched anew after each begin.
 */
#include "platform/shell/ui/ImGuiLayer.h"

#include "platform/shell/gl/Gl.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <stdexcept>

namespace platform::shell {

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is kept between runs
  io.LogFilename = nullptr;
  // Needs the context made above, since the fonts go into the current context's atlas.
  fonts_ = std::make_unique<FontSet>(FontSet::defaultFile());
  if (!ImGui_ImplOpenGL3_Init(gl::kShaderVersion)) {
    // The destructor does not run when a constructor throws, so the context is destroyed here.
    ImGui::DestroyContext(context_);
    throw std::runtime_error("the UI cannot draw with this OpenGL");
  }
}

ImGuiLayer::~ImGuiLayer() {
  // The backend keeps its state in the context and so has to go first.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

void ImGuiLayer::begin(glm::vec2 screen, glm::vec2 pixelsPerPoint, float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(std::max(screen.x, 1.0f), std::max(screen.y, 1.0f));
  io.DisplayFramebufferScale = ImVec2(pixelsPerPoint.x, pixelsPerPoint.y);
  // ImGui insists on a positive time step; two frames at the same instant, or a NaN, get the small
  // minimum instead.
  io.DeltaTime = seconds > 1e-4f ? seconds : 1e-4f;
  ImGui_ImplOpenGL3_NewFrame();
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
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform::shell
