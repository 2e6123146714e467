#pragma once
// The program's command line:
//   jeep [--width W] [--height H] [--fullscreen] [--autopilot]      the window
//        [--screenshot FILE]                                        (a PNG of the last frame)
//   jeep --console [--data-dir DIR] [--scene NAME|INDEX] [--no-physics] [--seed N]
//   jeep --script FILE                                              console lines, in the window
// and, for all of them, --assets DIR, --quiet, --help, --version.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

enum class RunMode { Window, Console, Script };

struct Options {
  RunMode mode = RunMode::Window;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::filesystem::path scriptFile;
  std::string firstScene = "0";
  bool physics = true;
  uint64_t seed = 0;
  bool autopilot = false;
  bool quiet = false;
  // Unset: the window's size from the last launch.
  std::optional<int> width;
  std::optional<int> height;
  bool fullscreen = false;
  std::filesystem::path screenshotFile;  // the last frame drawn, saved at the end
};

struct ParsedCommandLine {
  std::optional<Options> options;  // empty: the program ends with `exitCode`
  int exitCode = 0;
};

// Help and version go to `out`, mistakes to `err` (exit code 2).
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                   std::ostream& err);

// Where the game's assets are unless --assets says otherwise: $JEEP_ASSETS, else the source tree.
std::filesystem::path defaultAssetsDir();

}  // namespace app
