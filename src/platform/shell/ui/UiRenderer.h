#pragma once
// Draws ImGui's draw data over the frame. Most of the UI's pixels are plain fills (panels,
// dials, outlines) that ImGui maps to a white texel of its font atlas; a software rasteriser
// would sample that texel for every one of them. Each draw command is split into runs of
// plain and of textured triangles, in their order, and the plain runs are drawn without the
// texture: the same picture for less work. Holds the font atlas's texture. Needs the window's
// OpenGL context for its whole life.

#include "platform/shell/gl/ShaderProgram.h"

#include <imgui.h>

#include <cstdint>
#include <span>
#include <vector>

namespace platform::shell {

// A stretch of a draw command's indices whose triangles all take the texture, or none does.
struct UiRun {
  uint32_t first = 0;  // index of its first index
  uint32_t count = 0;
  bool textured = false;
};

// The runs of `indices` (three to a triangle, into `vertices`): a triangle is plain when all
// of its corners sit on `white`, the texel that plain fills use. Next runs of a kind are one.
void splitIntoRuns(std::span<const ImDrawVert> vertices, std::span<const ImDrawIdx> indices,
                   ImVec2 white, std::vector<UiRun>& runs);

class UiRenderer {
 public:
  // Builds `atlas` (its fonts added by then) and gives it its texture.
  explicit UiRenderer(ImFontAtlas& atlas);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Blended over what is in the framebuffer, clipped by each command's rectangle. Leaves
  // blending and the scissor test off.
  void draw(const ImDrawData& data);

 private:
  void setUp(const ImDrawData& data);
  void drawRuns(const ImDrawCmd& command);
  void use(ShaderProgram& program);

  ShaderProgram textured_;
  ShaderProgram plain_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint fontTexture_ = 0;
  ImVec2 white_{0.0f, 0.0f};  // the atlas's white texel
  ShaderProgram* current_ = nullptr;
  std::vector<UiRun> runs_;  // kept, so that a steady frame allocates nothing for them
};

}  // namespace platform::shell
