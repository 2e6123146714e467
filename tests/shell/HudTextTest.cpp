// The race HUD's readouts in the real scene, drawn with the UI's own typeface: the longest text
// each can show stays on its pill, clear of the pill's round ends.

#include "platform/shell/ui/FontSet.h"
#include "platform/shell/ui/TextDrawing.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"
#include "support/GameSceneFixture.h"

#include <imgui.h>

#include <algorithm>
#include <limits>

namespace flow_tests {
namespace {

using platform::shell::drawText;
using platform::shell::FontSet;
using platform::shell::TextStyle;

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// An ImGui frame with the UI's fonts and no window: only its draw lists are used.
class HudText : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    fonts_ = std::make_unique<FontSet>(FontSet::defaultFile());
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.DisplaySize = ImVec2(kScreen.x, kScreen.y);
    ImGui::NewFrame();
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }

  glm::vec4 screenRect(const std::string& path) {
    return object(path).get<platform::UILayout>()->screenRect(kScreen.x, kScreen.y);
  }

  // From the leftmost to the rightmost point of `text` as the label at `path` draws it.
  glm::vec2 drawnSpan(const std::string& path, const std::string& text) {
    const platform::TextLabel& label = *object(path).get<platform::TextLabel>();
    TextStyle style;
    style.pixels = label.fontSize * platform::uiScale(kScreen);
    style.align = platform::shell::textAlign(label.align);
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const int first = list.VtxBuffer.Size;
    drawText(list, *fonts_, text, screenRect(path), style);
    glm::vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (int i = first; i < list.VtxBuffer.Size; ++i)
      span = {std::min(span.x, list.VtxBuffer[i].pos.x), std::max(span.y, list.VtxBuffer[i].pos.x)};
    return span;
  }

  ImGuiContext* context_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
};

struct Readout {
  std::string label, pill, longest;
};

TEST_F(HudText, TheLongestReadoutsStayClearOfTheirPillsRoundEnds) {
  const std::string hud = "Canvas/GameHUD/";
  for (const Readout& r :
       {Readout{"Distance", "GoalBack", "9999 m to the finish"},
        Readout{"Position", "GoalBack", "3rd of 3"}, Readout{"Checkpoints", "GoalBack", "10/10"},
        Readout{"Timer", "ClockBack", "59:59"}, Readout{"Elapsed", "ElapsedBack", "59:59.99"},
        Readout{"Score", "ScoreBack", "999999"}}) {
    const glm::vec4 pill = screenRect(hud + r.pill);
    // Half the rounding in from each end: where the round end is still mostly of full height.
    const float inset =
        0.5f * object(hud + r.pill).get<platform::Image>()->rounding * platform::uiScale(kScreen);
    const glm::vec2 span = drawnSpan(hud + r.label, r.longest);
    EXPECT_GE(span.x, pill.x + inset) << r.label << ": \"" << r.longest << "\"";
    EXPECT_LE(span.y, pill.x + pill.z - inset) << r.label << ": \"" << r.longest << "\"";
  }
}

}  // namespace
}  // namespace flow_tests
