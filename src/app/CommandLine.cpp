/*
 * Turns the program's arguments into an Options value or an exit code. The parser writes plain
 * settings straight into Options and those that need a rule or a conversion into Flags; after a
 * successful parse, finish() merges the two and fills in the default directories. Help, version
 * and mistakes end earlier, with no Options returned.
 */
#include "app/CommandLine.h"

#include "platform/prefs/PrefsStore.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

constexpr int kUsageError = 2;

// Raw values as the parser leaves them; finish() turns them into Options. Zero sizes and empty
// strings stand for options not given.
struct Flags {
  bool console = false;
  std::string seed;
  std::string script;
  std::string dataDir;
  bool dataDirGiven = false;
  std::string assetsDir;
  bool noPhysics = false;
  bool version = false;
  int width = 0;
  int height = 0;
  std::string screenshot;
};

// CLI11 wraps "-1" and clamps overflow into an unsigned option, so the seed is read here.
std::optional<uint64_t> seedFrom(const std::string& text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars takes no sign or leading space, and it stops at the first
  // character that is no digit: "12x" leaves `stop` before the end and is refused, as is 2^64,
  // which is out of range.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A validator returns an empty string to accept the value, otherwise the message to show.
const CLI::Validator kSeed(
    [](std::string& text) {
      return seedFrom(text) ? std::string() : "expected a whole number from 0 to 2^64-1";
    },
    "");

const CLI::Validator kNotEmpty(
    [](std::string& text) {
      return text.empty() ? std::string("must name a directory, not be empty") : std::string();
    },
    "");

// The option's type name says it already; CLI11 would repeat it ("FILE:FILE").
CLI::Validator quietly(CLI::Validator check) {
  check.description("");
  return check;
}

// The parser keeps references to `flags` and `options` and fills them during the parse, so both
// must outlive it.
void describe(CLI::App& cli, Flags& flags, Options& options) {
  cli.add_flag("--console", flags.console, "Drive the game headless, one JSON line at a time");
  cli.add_option("--script", flags.script, "Run console lines from FILE inside the window")
      ->type_name("FILE")
      ->check(quietly(CLI::ExistingFile))
      ->excludes("--console");
  // An empty value (an unset variable in a script) must not mean the player's own saves.
  cli.add_option("--data-dir", flags.dataDir, "Where the preferences file lives")
      ->type_name("DIR")
      ->check(quietly(kNotEmpty))
      ->each([&flags](const std::string&) { flags.dataDirGiven = true; });
  cli.add_option("--assets", flags.assetsDir, "The folder that holds scenes/")
      ->type_name("DIR")
      ->check(quietly(CLI::ExistingDirectory));
  cli.add_option("--scene", options.firstScene, "The scene opened first (name or build index)")
      ->type_name("NAME|INDEX");
  cli.add_flag("--no-physics", flags.noPhysics, "No physics; contacts come only from `contact`");
  cli.add_option("--seed", flags.seed, "Seed of the game's random numbers")
      ->type_name("N")
      ->check(kSeed);
  cli.add_flag("--autopilot", options.autopilot, "The player's car drives itself");
  cli.add_option("--width", flags.width, "Window width in pixels")->check(CLI::Range(1, 16384));
  cli.add_option("--height", flags.height, "Window height in pixels")->check(CLI::Range(1, 16384));
  cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
  cli.add_option("--screenshot", flags.screenshot, "Save the last frame drawn as a PNG at the end")
      ->type_name("FILE")
      ->excludes("--console");
  cli.add_flag("--quiet", options.quiet, "No log lines on standard error");
  cli.add_flag("--version", flags.version, "Print the version and exit");
}

Options finish(const Flags& flags, Options options) {
  // The parser refuses --script together with --console, so the order of these tests hides no
  // conflict.
  options.mode = flags.console          ? RunMode::Console
                 : flags.script.empty() ? RunMode::Window
                                        : RunMode::Script;
  options.scriptFile = flags.script;
  // The accepted range starts at 1, so 0 can only mean that no width was given, and the optional
  // stays unset.
  if (flags.width > 0) options.width = flags.width;
  if (flags.height > 0) options.height = flags.height;
  options.screenshotFile = flags.screenshot;
  options.physics = !flags.noPhysics;
  // A given seed has already passed kSeed; only the empty string of a missing option falls back to
  // 0.
  options.seed = seedFrom(flags.seed).value_or(0);
  options.dataDir = flags.dataDirGiven ? std::filesystem::path(flags.dataDir)
                                       : platform::PrefsStore::defaultDataDir();
  options.assetsDir =
      flags.assetsDir.empty() ? defaultAssetsDir() : std::filesystem::path(flags.assetsDir);
  return options;
}

}  // namespace

std::filesystem::path defaultAssetsDir() {
  const char* fromEnvironment = std::getenv("JEEP_ASSETS");
  // A variable that is set but empty counts as unset.
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return JEEP_SOURCE_ASSETS;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                   std::ostream& err) {
  CLI::App cli("Off-road jeep racing", "jeep");
  Flags flags;
  Options options;
  describe(cli, flags, options);
  // CLI11 takes the arguments last first, without the program name.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so it has to be caught first; otherwise asking for help
    // would print an error and exit with 2.
    out << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    err << "jeep: " << e.what() << "\nRun 'jeep --help' to see the options.\n";
    return {std::nullopt, kUsageError};
  }
  // Tested after the parse, so a mistake elsewhere on the line still wins over --version.
  if (flags.version) {
    out << "jeep " << JEEP_VERSION << '\n';
    return {std::nullopt, 0};
  }
  return {finish(flags, std::move(options)), 0};
}

}  // namespace app
