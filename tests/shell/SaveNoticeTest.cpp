// The window tells the player when progress is not being saved, and only then.

#include "platform/shell/screen/SaveNotice.h"

#include "WindowRun.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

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
  const std::string command = testing_support::offscreenGame(dir.path() / "script.txt", data, 1280,
                                                             720, "> /dev/null 2>&1");
  const int status = std::system(command.c_str());
  // A window whose saves fail also ends saying so.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, savesWork ? 0 : 1);
  const testing_support::Picture picture = testing_support::loadPicture(shot);
  if (picture.rgb.empty()) {
    ADD_FAILURE() << "no screenshot";
    return glm::vec3(-1.0f);
  }
  const glm::vec4 band = saveNoticeRect({picture.width, picture.height});
  return picture.at(static_cast<int>(band.x + 4.0f), static_cast<int>(band.y + band.w * 0.5f));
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
