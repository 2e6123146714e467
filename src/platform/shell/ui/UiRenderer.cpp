/*
 * Turns ImGui's finished draw lists into OpenGL calls, choosing between two shader programs for
 * each run of triangles. The constructor uploads the font atlas, gives the atlas its texture name
 * and records where its white texel lies. Each draw() then sets the state, uploads a list's
 * buffers and, command by command, sets the scissor, fills runs_ through splitIntoRuns and issues
 * those runs in drawRuns. current_ mirrors the bound program between these steps, so a change of
 * program there has to go through use().
 */
#include "platform/shell/ui/UiRenderer.h"

#include <algorithm>
#include <cstddef>

namespace platform::shell {

namespace {

// The locations here are the attribute indices that the constructor enables: 0 for position, 1 for
// texture coordinates, 2 for colour.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kTextured = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  fragColour = vColour * texture(uTexture, vUv);
}
)";

// The white texel's colour is exactly one: the same as sampling it.
constexpr const char* kPlain = R"(
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() {
  fragColour = vColour;
}
)";

// ImGui's configuration can widen ImDrawIdx from 16 to 32 bits; the type given to glDrawElements
// has to follow, or the index buffer would be misread.
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

// Exact comparison of floats is enough, because ImGui copies the atlas's white coordinates
// unchanged into the vertices of plain fills.
bool onWhite(const ImDrawVert& v, ImVec2 white) {
  return v.uv.x == white.x && v.uv.y == white.y;
}

// ImGui's display rectangle onto the clip space, y down.
glm::mat4 projectionOf(const ImDrawData& data) {
  const float left = data.DisplayPos.x, right = data.DisplayPos.x + data.DisplaySize.x;
  const float top = data.DisplayPos.y, bottom = data.DisplayPos.y + data.DisplaySize.y;
  glm::mat4 m(1.0f);
  // For a 1280x720 display at the origin, x is scaled by 2/1280 and shifted by -1, so 0 lands on
  // -1 and 1280 on 1; y is scaled by -2/720 and shifted by 1, so 0 lands on 1 and 720 on -1. Both
  // sides must be non-zero, which draw() checks before setUp gets here.
  m[0][0] = 2.0f / (right - left);
  m[1][1] = 2.0f / (top - bottom);
  m[2][2] = -1.0f;
  m[3][0] = (right + left) / (left - right);
  m[3][1] = (top + bottom) / (bottom - top);
  return m;
}

}  // namespace

void splitIntoRuns(std::span<const ImDrawVert> vertices, std::span<const ImDrawIdx> indices,
                   ImVec2 white, std::vector<UiRun>& runs) {
  runs.clear();
  // Indices left over after the last whole triangle are ignored: of seven, the seventh is never
  // read.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    bool textured = false;
    for (size_t corner = i; corner < i + 3; ++corner) {
      const size_t v = indices[corner];
      // An index past the vertices cannot be read here; the texture is the safe side.
      textured = textured || v >= vertices.size() || !onWhite(vertices[v], white);
    }
    // Only neighbours merge, since blending depends on the drawing order. Two plain triangles, a
    // textured one and a plain one give the runs (0, 6), (6, 3) and (9, 3).
    if (!runs.empty() && runs.back().textured == textured)
      runs.back().count += 3;
    else
      runs.push_back({static_cast<uint32_t>(i), 3, textured});
  }
}

UiRenderer::UiRenderer(ImFontAtlas& atlas)
    : textured_(kVertex, kTextured), plain_(kVertex, kPlain) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // This call builds the atlas if it is not built yet, so the white texel's coordinates may be
  // read only after it. The atlas keeps ownership of the pixels.
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The rows are tightly packed; both unpack settings are global state and may still hold another
  // upload's values.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  // ImGui passes this identifier on in its draw commands, and drawRuns casts it back to the
  // texture's name.
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
  white_ = atlas.TexUvWhitePixel;

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  glEnableVertexAttribArray(0);
  // Each attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so draw()
  // can refill that buffer without describing the layout again.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: the four colour bytes reach the shader as 0 to 1, with 255 becoming 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);  // kept by the vertex array
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  textured_.use();
  textured_.set("uTexture", 0);
  glUseProgram(0);
}

UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &fontTexture_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::setUp(const ImDrawData& data) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own source factor, so that an opaque framebuffer stays opaque: half-transparent
  // over 1 gives 0.5 + 1 * 0.5 = 1, where a GL_SRC_ALPHA factor would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  glViewport(0, 0, width, height);
  const glm::mat4 projection = projectionOf(data);
  // Uniforms belong to a program, so both need the projection. The loop ends with plain_ bound,
  // which is what current_ is set to next; the two must stay in step.
  for (ShaderProgram* program : {&textured_, &plain_}) {
    program->use();
    program->set("uProjection", projection);
  }
  current_ = &plain_;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glActiveTexture(GL_TEXTURE0);
}

void UiRenderer::use(ShaderProgram& program) {
  if (current_ == &program) return;
  program.use();
  current_ = &program;
}

void UiRenderer::draw(const ImDrawData& data) {
  const float height = data.DisplaySize.y * data.FramebufferScale.y;
  // Written as negated comparisons so that NaN is turned away along with zero and negative sizes.
  if (!(data.DisplaySize.x * data.FramebufferScale.x > 0.0f) || !(height > 0.0f)) return;
  setUp(data);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.size_in_bytes()),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    // This lands in indexBuffer_ because setUp bound the vertex array that holds it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.size_in_bytes()),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    const std::span<const ImDrawVert> vertices(list.VtxBuffer.Data,
                                               static_cast<size_t>(list.VtxBuffer.Size));
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) {
        // One asks for the state to be set again; any other is run as it is.
        if (command.UserCallback == ImDrawCallback_ResetRenderState)
          setUp(data);
        else
          command.UserCallback(&list, &command);
        continue;
      }
      const ImVec2 scale = data.FramebufferScale;
      const ImVec2 lo((command.ClipRect.x - data.DisplayPos.x) * scale.x,
                      (command.ClipRect.y - data.DisplayPos.y) * scale.y);
      const ImVec2 hi((command.ClipRect.z - data.DisplayPos.x) * scale.x,
                      (command.ClipRect.w - data.DisplayPos.y) * scale.y);
      // An empty rectangle shows nothing, and a negative width or height would make glScissor fail
      // with an error.
      if (hi.x <= lo.x || hi.y <= lo.y) continue;
      // OpenGL counts scissor rows from the bottom. With a height of 720, a clip from y 40 to 100
      // starts at 620 and is 60 high.
      glScissor(static_cast<int>(lo.x), static_cast<int>(height - hi.y),
                static_cast<int>(hi.x - lo.x), static_cast<int>(hi.y - lo.y));
      const std::span<const ImDrawIdx> indices(list.IdxBuffer.Data + command.IdxOffset,
                                               command.ElemCount);
      // ImGui offsets no vertices unless told the renderer can (this one never says so).
      splitIntoRuns(vertices.subspan(std::min<size_t>(command.VtxOffset, vertices.size())), indices,
                    white_, runs_);
      drawRuns(command);
    }
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void UiRenderer::drawRuns(const ImDrawCmd& command) {
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
  for (const UiRun& run : runs_) {
    use(run.textured ? textured_ : plain_);
    // The run counts from the command's first index, while glDrawElements wants bytes from the
    // start of the buffer: IdxOffset 30 and first 6 with 2-byte indices give 72.
    const size_t offset = (command.IdxOffset + run.first) * sizeof(ImDrawIdx);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), kIndexType,
                   reinterpret_cast<const void*>(offset));
  }
}

}  // namespace platform::shell
