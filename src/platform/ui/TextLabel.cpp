/*
 * Registers the label's text and style with the registry; neither text nor alignment is checked
 * here.
 */
#include "platform/ui/TextLabel.h"

namespace platform {

void TextLabel::describe(Registry& r) {
  r.add<TextLabel>("TextLabel")
      .field("text", &TextLabel::text)
      .field("fontSize", &TextLabel::fontSize)
      .field("color", &TextLabel::color)
      .field("align", &TextLabel::align);
}

}  // namespace platform
