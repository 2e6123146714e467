#pragma once
// The small line the window shows while progress is not being saved (a full or read-only disk,
// another copy of the game on the same data directory), so that a player is not left thinking
// the progress is safe. It stays until a save works again.

#include "platform/shell/ui/FontSet.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

struct ImDrawList;

namespace platform {
class PrefsStore;
}

namespace platform::shell {

// "Progress could not be saved: <why>", or nothing while saving works.
std::optional<std::string> saveNoticeText(const PrefsStore& prefs);
// Where the line goes: a band at the top centre of the screen.
glm::vec4 saveNoticeRect(glm::vec2 screen);
void drawSaveNotice(ImDrawList& list, const FontSet& fonts, const std::string& text,
                    glm::vec2 screen);

}  // namespace platform::shell
