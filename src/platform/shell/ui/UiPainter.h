#pragma once
// Draws one UI element of the scene: its image (a panel or icon), its fill bar, its button
// face and its text, in that order, sized by the UI scale.

#include "platform/shell/ui/FontSet.h"
#include "platform/ui/UiElements.h"

struct ImDrawList;

namespace platform::shell {

// How the pointer and the gamepad stand towards the buttons this frame.
struct ButtonStates {
  ObjectHandle hovered;
  ObjectHandle pressed;
  ObjectHandle focused;  // the gamepad's choice; drawn only when `showFocus`
  bool showFocus = false;
};

// Whether the element is a backdrop that hides all of a screen of this size: an opaque plain
// rectangle over all of it, without border, bar, button or text. Such a one is drawn by
// clearing the screen to its colour, and nothing under it need be drawn at all.
bool isScreenBackdrop(const UiElement& e, glm::vec2 screen);

class UiPainter {
 public:
  explicit UiPainter(const FontSet& fonts) : fonts_(fonts) {}

  void draw(ImDrawList& list, const UiElement& e, float scale, const ButtonStates& states) const;
  void drawLabel(ImDrawList& list, const UiElement& e, float scale) const;

 private:
  void drawImage(ImDrawList& list, const UiElement& e, float scale) const;
  void drawFill(ImDrawList& list, const UiElement& e) const;
  void drawButton(ImDrawList& list, const UiElement& e, float scale,
                  const ButtonStates& states) const;

  const FontSet& fonts_;
};

}  // namespace platform::shell
