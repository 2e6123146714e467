/*
 * Flips the stored render scale choice and mirrors it in the TextLabel on the same object. The
 * preference store holds the choice, and the label text is derived from it at start, on every
 * frame and straight after a toggle.
 */
#include "platform/ui/RenderScaleSwitch.h"

#include "platform/prefs/DisplayPrefs.h"
#include "platform/ui/TextLabel.h"

namespace platform {

void RenderScaleSwitch::describe(Registry& r) {
  r.add<RenderScaleSwitch>("RenderScaleSwitch")
      .field("fullText", &RenderScaleSwitch::fullText)
      .field("autoText", &RenderScaleSwitch::autoText)
      .op<&RenderScaleSwitch::Toggle>("Toggle");
}

void RenderScaleSwitch::onStart() {
  showChoice();
}

void RenderScaleSwitch::onFrame() {
  showChoice();
}

void RenderScaleSwitch::Toggle() {
  // Any stored mode other than Full turns into Full.
  const RenderScaleMode next = readRenderScaleMode(prefs()) == RenderScaleMode::Full
                                   ? RenderScaleMode::Auto
                                   : RenderScaleMode::Full;
  prefs().setInt(kRenderScaleKey, static_cast<int32_t>(next));
  showChoice();
}

void RenderScaleSwitch::showChoice() {
  TextLabel* label = object().get<TextLabel>();
  // Without a label the toggle still saves its choice.
  if (!label) return;
  const std::string& text =
      readRenderScaleMode(prefs()) == RenderScaleMode::Full ? fullText : autoText;
  if (label->text != text) label->text = text;  // no allocation in a steady frame
}

}  // namespace platform
