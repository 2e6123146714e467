// The window tells the player when progress is not being saved, and only then.

#include "platform/shell/screen/SaveNotice.h"

#include "platform/prefs/PrefsStore.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace platform;
using namespace platform::shell;

TEST(SaveNotice, SaysWhyWhileSavesFail) {
  testing_support::TempDir dir;
  Log log(false);
  PrefsStore working(dir.path() / "data", log);
  EXPECT_EQ(saveNoticeText(working), std::nullopt);
  PrefsStore second(dir.path() / "data", log);
  EXPECT_EQ(saveNoticeText(second),
            "Progress could not be saved: another copy of the game is using the data directory " +
                (dir.path() / "data").string());
}

// The colour at the left end of the notice's band in a frame of the game's window, run on a
// data directory that works or on one that cannot be made, once the menu shows.
glm::vec3 bandColour(bool savesWork) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "file") << "in the way";
  const auto data = savesWork ? dir.path() / "data" : dir.path() / "file" / "data";
  const auto shot = dir.path() / "shot.png";
  std::ofstream(dir.path() / "script.txt")
      << R"({"cmd":"frame","count":70,"dt":0.1})" << '\n'
      << R"({"cmd":"screenshot","file":")" << shot.string() << "\"}\n"
      << R"({"cmd":"frame"})" << '\n';
  const std::string command =
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
      std::string(JEEP_BINARY) + "' --quiet --script '" + (dir.path() / "script.txt").string() +
      "' --width 1280 --height 720 --data-dir '" + data.string() + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // A window whose saves fail also ends saying so.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, savesWork ? 0 : 1);
  int width = 0, height = 0, channels = 0;
  unsigned char* rgb = stbi_load(shot.c_str(), &width, &height, &channels, 3);
  if (!rgb) {
    ADD_FAILURE() << "no screenshot";
    return glm::vec3(-1.0f);
  }
  const glm::vec4 band = saveNoticeRect({width, height});
  const size_t at = (static_cast<size_t>(band.y + band.w * 0.5f) * static_cast<size_t>(width) +
                     static_cast<size_t>(band.x + 4.0f)) *
                    3;
  const glm::vec3 colour(rgb[at], rgb[at + 1], rgb[at + 2]);
  stbi_image_free(rgb);
  return colour;
}

TEST(SaveNotice, TheWindowShowsItAtTheTopOnlyWhileSavesFail) {
  const glm::vec3 failing = bandColour(false);
  const glm::vec3 working = bandColour(true);
  EXPECT_GT(failing.r, 110.0f);
  EXPECT_LT(failing.g, 40.0f) << "the notice's dark red";
  EXPECT_LT(failing.b, 40.0f);
  EXPECT_GT(working.b, 100.0f) << "the sky, with nothing over it";
}

}  // namespace
