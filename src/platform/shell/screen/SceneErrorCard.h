#pragma once
// The card the window shows over the open scene when a scene the game asked for could not be
// loaded (a damaged scene file): which file, where in it and what is wrong, so that the player
// is not left at a loading bar that never moves on.

#include "platform/scenefile/SceneError.h"
#include "platform/shell/ui/FontSet.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

struct ImDrawList;

namespace platform::shell {

// The card's lines: a title, then the file, the place in it and the message of each error.
std::vector<std::string> sceneErrorLines(const std::vector<SceneFileError>& errors);
void drawSceneErrorCard(ImDrawList& list, const FontSet& fonts,
                        const std::vector<std::string>& lines, glm::vec2 screen);

}  // namespace platform::shell
