// Reading the program's command line.

#include "app/CommandLine.h"

#include "platform/prefs/PrefsStore.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The parser's result together with the text of both streams, so that a test can still read them
// once the streams are gone.
struct Parsed {
  std::optional<app::Options> options;
  int exitCode;
  std::string out, err;
};

Parsed parse(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  auto result = app::parseCommandLine(args, out, err);
  return {std::move(result.options), result.exitCode, out.str(), err.str()};
}

TEST(CommandLine, ConsoleOptions) {
  const Parsed p = parse({"--console", "--data-dir", "/tmp/d", "--scene", "GameScene",
                          "--no-physics", "--seed", "42", "--quiet", "--autopilot"});
  // An assertion that stops the test, because the lines below dereference the optional.
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->mode, app::RunMode::Console);
  EXPECT_EQ(p.options->dataDir, "/tmp/d");
  EXPECT_EQ(p.options->firstScene, "GameScene");
  EXPECT_FALSE(p.options->physics);
  EXPECT_EQ(p.options->seed, 42u);
  EXPECT_TRUE(p.options->quiet);
  EXPECT_TRUE(p.options->autopilot);
}

TEST(CommandLine, WindowDefaultsAndOptions) {
  Parsed p = parse({});
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->mode, app::RunMode::Window);
  // The first scene is held as text, so the default is the string "0" and not a number.
  EXPECT_EQ(p.options->firstScene, "0");
  EXPECT_TRUE(p.options->physics);
  EXPECT_EQ(p.options->dataDir, platform::PrefsStore::defaultDataDir());
  EXPECT_FALSE(p.options->width) << "unset, so that the last launch's size is used";
  EXPECT_FALSE(p.options->height);

  p = parse({"--width", "800", "--height", "600", "--fullscreen", "--screenshot", "/tmp/last.png"});
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->width, 800);
  EXPECT_EQ(p.options->height, 600);
  EXPECT_TRUE(p.options->fullscreen);
  EXPECT_EQ(p.options->screenshotFile, "/tmp/last.png");
}

TEST(CommandLine, ScriptNamesAFileThatExists) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "lines.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the parser looks for it.
  std::ofstream(script) << "{\"cmd\":\"state\"}\n";
  const Parsed p = parse({"--script", script.string()});
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->mode, app::RunMode::Script);
  EXPECT_EQ(p.options->scriptFile, script);
  // The folder exists and only the file is absent, so the refusal is about the script file itself.
  EXPECT_FALSE(parse({"--script", (dir.path() / "missing").string()}).options);
}

TEST(CommandLine, AssetsComeFromTheOptionTheEnvironmentOrTheSourceTree) {
  testing_support::TempDir dir;
  const char* saved = std::getenv("JEEP_ASSETS");
  // Copied before the environment changes, because setenv and unsetenv may invalidate the pointer
  // from getenv. Afterwards `saved` serves only to tell whether the variable was set.
  const std::string previous = saved ? saved : "";

  ::unsetenv("JEEP_ASSETS");
  EXPECT_EQ(parse({}).options->assetsDir, JEEP_SOURCE_ASSETS);
  ::setenv("JEEP_ASSETS", "/from/env", 1);
  EXPECT_EQ(parse({}).options->assetsDir, "/from/env");
  // The variable still holds /from/env here, so this also shows that the option wins over the
  // environment.
  EXPECT_EQ(parse({"--assets", dir.path().string()}).options->assetsDir, dir.path());

  // A variable that was unset is removed again instead of being set to an empty string, since
  // getenv tells the two apart and later tests share this process.
  if (saved)
    ::setenv("JEEP_ASSETS", previous.c_str(), 1);
  else
    ::unsetenv("JEEP_ASSETS");
}

TEST(CommandLine, MistakesExitWithStatusTwo) {
  // Each row is a complete command line: unknown options, values out of range or not numbers, a
  // missing value, two modes at once, a folder that does not exist, empty directories and a stray
  // word.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--width", "0"},
      {"--height", "big"},
      {"--seed", "-1"},
      {"--seed"},
      {"--console", "--script", "/etc/hostname"},
      {"--assets", "/no/such/folder"},
      {"--data-dir", ""},
      {"--console", "--data-dir", ""},
      {"stray"},
  };
  // The failure messages use args[0], so a row added here must not be empty.
  for (const auto& args : bad) {
    const Parsed p = parse(args);
    EXPECT_FALSE(p.options) << args[0];
    EXPECT_EQ(p.exitCode, 2) << args[0];
    EXPECT_FALSE(p.err.empty()) << args[0];
    // Complaints go to the error stream alone, which leaves standard output clear for a caller
    // that parses it.
    EXPECT_EQ(p.out, "") << args[0];
  }
}

TEST(CommandLine, HelpAndVersionPrintAndStop) {
  Parsed p = parse({"--help"});
  EXPECT_FALSE(p.options);
  EXPECT_EQ(p.exitCode, 0);
  EXPECT_NE(p.out.find("--console"), std::string::npos);
  p = parse({"--version"});
  EXPECT_FALSE(p.options);
  // Compared whole, unlike the help text. The literals are joined at compile time, so JEEP_VERSION
  // must be a string literal.
  EXPECT_EQ(p.out, "jeep " JEEP_VERSION "\n");
}

}  // namespace
