// The console as a program: the line loop, the script mode and the built `jeep --console`.

#include "ConsoleFixture.h"

#include "app/Program.h"
#include "app/console/ConsoleDriver.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace console_test {
namespace {

// Parses each line as a JSON document of its own. A line that is not JSON, even a blank one, makes
// `parse` throw, so stray output among the replies fails the test that reads them.
std::vector<json> replyLines(const std::string& text) {
  std::vector<json> replies;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) replies.push_back(json::parse(line));
  return replies;
}

// Gives an empty string for a file that cannot be opened. `awaitLine` relies on this while the
// program has not created its output yet.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ConsoleDriver, AnswersEveryLineUntilQuit) {
  Console console;
  // Five lines and a blank one go in and four replies come out: the blank line gets a refusal of
  // its own, and what stands after `quit` is not read as a command.
  std::istringstream in(
      "{\"cmd\":\"frame\",\"count\":2}\n\ngarbage\n{\"cmd\":\"quit\"}\n"
      "{\"cmd\":\"frame\"}\n");
  std::ostringstream out;
  EXPECT_EQ(app::runConsole(console.host(), in, out), 0);
  const auto replies = replyLines(out.str());
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0]["frame"], 2);
  EXPECT_EQ(replies[1]["ok"], false);
  EXPECT_EQ(replies[2]["ok"], false);
  EXPECT_EQ(replies[3], json({{"ok", true}}));
  EXPECT_EQ(console.app().clock().frame, 2u);  // the line after quit never ran
}

TEST(ConsoleDriver, ALineOverTheLimitIsDroppedAsItIsReadAndTheNextOneAnswered) {
  Console console;
  // The first line is over 3 MiB, the last is 2 MiB of brackets without a newline. What is left of
  // an oversized line must be skipped up to its newline; if it were taken for further lines, there
  // would be more than three replies and the frame command would not be the second.
  std::istringstream in("{\"cmd\":\"frame\",\"note\":\"" + std::string(3 << 20, 'x') +
                        "\"}\n{\"cmd\":\"frame\"}\n" + std::string(2 << 20, '['));
  std::ostringstream out;
  EXPECT_EQ(app::runConsole(console.host(), in, out), 0);
  const auto replies = replyLines(out.str());
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0]["ok"], false);
  EXPECT_NE(replies[0]["error"].get<std::string>().find("longer than 1048576 bytes"),
            std::string::npos);
  EXPECT_EQ(replies[1]["frame"], 1);
  EXPECT_EQ(replies[2]["ok"], false) << "a last line without its newline counts as well";
}

// A scene of platform types only, for the real program.
std::filesystem::path writeProgramAssets(const std::filesystem::path& root) {
  const auto assets = root / "assets";
  // The scene has build index 0, and the runs below that name no scene start in it.
  writeScenes(assets,
              {testing_support::sceneDoc(
                  "Start", 0,
                  json::array({{{"name", "Title"},
                                {"components",
                                 {{{"type", "TextLabel"}, {"fields", {{"text", "hello"}}}}}}}}))});
  return assets;
}

// The script has no `quit`: reaching the end of the file is a normal end with status 0.
TEST(ConsoleDriver, ScriptModeRunsTheFileHeadless) {
  testing_support::TempDir dir;
  app::Options options;
  options.mode = app::RunMode::Script;
  options.assetsDir = writeProgramAssets(dir.path());
  options.dataDir = dir.path() / "data";
  options.quiet = true;
  options.scriptFile = dir.path() / "script.txt";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before it is run.
  std::ofstream(options.scriptFile) << "{\"cmd\":\"get\",\"path\":\"#Title.TextLabel.text\"}\n"
                                       "{\"cmd\":\"frame\"}\n";
  std::ostringstream out, err;
  EXPECT_EQ(app::runScriptMode(options, out, err), 0);
  const auto replies = replyLines(out.str());
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0]["value"], "hello");
  EXPECT_EQ(replies[1]["frame"], 1);
}

// Turns a wait status into the exit code. A program ended by a signal gives -1, so a crash cannot
// be mistaken for one of the expected codes 0, 1 and 2.
int exitStatus(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(JeepProgram, ConsoleOverAPipe) {
  testing_support::TempDir dir;
  const auto assets = writeProgramAssets(dir.path());
  const auto output = dir.path() / "out.txt";
  // `popen` connects one direction only, here the program's input, so its output goes to a file.
  // The paths stand in single quotes for the shell.
  const std::string command = std::string("'") + JEEP_BINARY + "' --console --quiet --assets '" +
                              assets.string() + "' --data-dir '" + (dir.path() / "data").string() +
                              "' > '" + output.string() + "'";
  FILE* pipe = popen(command.c_str(), "w");
  ASSERT_NE(pipe, nullptr);
  const char* lines =
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"set\",\"path\":\"#Title.TextLabel.text\",\"value\":\"bye\"}\n"
      "{\"cmd\":\"frame\",\"count\":3}\n"
      "this is not json\n"
      "{\"cmd\":\"get\",\"path\":\"#Title.TextLabel.text\"}\n"
      "{\"cmd\":\"prefs_set\",\"key\":\"runs\",\"value\":1}\n";
  std::fputs(lines, pipe);
  // `pclose` closes the program's input and waits for it to exit. The output file and the data
  // directory are complete only after that, so they are read below this line.
  EXPECT_EQ(exitStatus(pclose(pipe)), 0);

  const auto replies = replyLines(readFile(output));
  ASSERT_EQ(replies.size(), 6u) << readFile(output);
  EXPECT_EQ(replies[0]["scene"], "Start");
  EXPECT_EQ(replies[1]["ok"], true);
  EXPECT_EQ(replies[2]["frame"], 3);
  EXPECT_EQ(replies[3]["ok"], false);
  EXPECT_EQ(replies[4]["value"], "bye");
  EXPECT_EQ(replies[5]["ok"], true);
  // The end of input ends the program as the platform does: the store is saved.
  platform::Log log(false);
  // The comparison is of the whole saved map, so the program must not have stored keys of its own
  // either.
  EXPECT_EQ(platform::PrefsStore(dir.path() / "data", log).readSaved(),
            platform::PrefsStore::Values({{"runs", 1}}));
}

// Waits until `file` holds a whole line, for at most ten seconds.
bool awaitLine(const std::filesystem::path& file) {
  for (int i = 0; i < 1000; ++i) {
    // Waiting for the newline, not just for some bytes, avoids taking a half-written reply for an
    // answer. The file is read again in steps of 10 ms.
    if (readFile(file).find('\n') != std::string::npos) return true;
    usleep(10000);
  }
  return false;
}

// The first console stays alive because its input pipe stays open, and it holds the data directory
// while the second one starts on the same paths.
TEST(JeepProgram, ASecondConsoleOnTheSameDataDirectoryRefusesToStart) {
  testing_support::TempDir dir;
  const auto assets = writeProgramAssets(dir.path());
  const std::string program = std::string("'") + JEEP_BINARY + "' --console --quiet --assets '" +
                              assets.string() + "' --data-dir '" + (dir.path() / "data").string() +
                              "'";
  const auto firstOut = dir.path() / "first.txt";
  FILE* first = popen((program + " > '" + firstOut.string() + "'").c_str(), "w");
  ASSERT_NE(first, nullptr);
  std::fputs("{\"cmd\":\"prefs_set\",\"key\":\"runs\",\"value\":1}\n", first);
  // stdio buffers what is written to the pipe. Without the flush the command would stay in the
  // test's own process and the wait below would run out.
  std::fflush(first);
  // The reply shows that the first console is up. Starting the second one earlier would leave open
  // which of them gets the directory.
  ASSERT_TRUE(awaitLine(firstOut)) << "the first console did not answer";

  const auto out = dir.path() / "second.txt";
  const auto err = dir.path() / "second-err.txt";
  // The empty input ends a console at once, so a second one that did start would come back with a
  // wrong status instead of waiting for commands.
  const std::string second =
      program + " < /dev/null > '" + out.string() + "' 2> '" + err.string() + "'";
  EXPECT_EQ(exitStatus(std::system(second.c_str())), 1);
  EXPECT_EQ(readFile(out), "");
  EXPECT_NE(readFile(err).find("another copy of the game is using the data directory"),
            std::string::npos)
      << readFile(err);

  // The first console ends through the end of its input and saves then, undisturbed by the refused
  // start.
  EXPECT_EQ(exitStatus(pclose(first)), 0);
  platform::Log log(false);
  EXPECT_EQ(platform::PrefsStore(dir.path() / "data", log).readSaved(),
            platform::PrefsStore::Values({{"runs", 1}}))
      << "the second console changed nothing";
}

TEST(ConsoleDriver, AFailedLastSaveEndsTheConsoleWithStatusOne) {
  testing_support::TempDir dir;
  app::Options options;
  options.mode = app::RunMode::Console;
  options.assetsDir = writeProgramAssets(dir.path());
  std::ofstream(dir.path() / "file") << "not a directory";
  // A directory cannot be made beneath a plain file, so the save at the end must fail. Setting the
  // value still succeeds, as it changes the store in memory; the failure shows in the status and
  // on the error stream.
  options.dataDir = dir.path() / "file" / "data";
  options.quiet = true;
  std::istringstream in("{\"cmd\":\"prefs_set\",\"key\":\"runs\",\"value\":1}\n");
  std::ostringstream out, err;
  EXPECT_EQ(app::runConsoleMode(options, in, out, err), 1);
  EXPECT_EQ(replyLines(out.str()).at(0)["ok"], true);
  EXPECT_NE(err.str().find("jeep: progress could not be saved: "), std::string::npos) << err.str();
}

// A command line, its exit status and a part of what it prints on each stream. An empty `inStdout`
// demands that nothing is printed there, whereas an empty `inStderr` checks nothing, because an
// empty string is found in any text.
struct ExitCase {
  std::string arguments;
  int status;
  std::string inStdout;
  std::string inStderr;
};

TEST(JeepProgram, ExitStatusAndMessages) {
  testing_support::TempDir dir;
  const auto assets = writeProgramAssets(dir.path());
  const auto broken = dir.path() / "broken";
  // The name is a number where a string belongs, and the error must point to that place in the
  // document.
  writeScenes(broken, {testing_support::sceneDoc("Start", 0, json::array({{{"name", 5}}}))});
  const auto cut = dir.path() / "cut";
  std::filesystem::create_directories(cut / "scenes");
  // The text breaks off inside a key, so the file is not JSON at all and the error can name just
  // the file and the document as a whole.
  std::ofstream(cut / "scenes" / "Start.json") << R"({"scene":"Start","buildIndex":0,"obj)";
  const std::string data = " --data-dir '" + (dir.path() / "data").string() + "'";
  // Status 2 goes with arguments that cannot be used, including an assets directory that does not
  // exist; status 1 goes with scenes that are absent or do not load. The rows expected to get as
  // far as the scenes are given a data directory inside the temporary one.
  const std::vector<ExitCase> cases = {
      {"--version", 0, "jeep " JEEP_VERSION, ""},
      {"--help", 0, "--console", ""},
      {"--bogus", 2, "", "--bogus"},
      {"--width 0", 2, "", "--width"},
      {"--console --seed many", 2, "", "--seed"},
      {"--console --assets /no/such/dir", 2, "", "/no/such/dir"},
      {"--console --scene Elsewhere --assets '" + assets.string() + "'" + data, 1, "", "Elsewhere"},
      {"--console --assets '" + broken.string() + "'" + data, 1, "", "/objects/0/name"},
      {"--console --assets '" + cut.string() + "'" + data, 1, "",
       "Start.json: (document): not valid JSON: "},
      {"--console --data-dir ''", 2, "", "--data-dir"},
  };
  for (const auto& c : cases) {
    const auto out = dir.path() / "stdout.txt";
    const auto err = dir.path() / "stderr.txt";
    const std::string command = std::string("'") + JEEP_BINARY + "' " + c.arguments +
                                " < /dev/null > '" + out.string() + "' 2> '" + err.string() + "'";
    EXPECT_EQ(exitStatus(std::system(command.c_str())), c.status) << c.arguments;
    EXPECT_NE(readFile(out).find(c.inStdout), std::string::npos) << c.arguments;
    EXPECT_NE(readFile(err).find(c.inStderr), std::string::npos)
        << c.arguments << ": " << readFile(err);
    // The `find` above succeeds for an empty string whatever was printed, so silence needs this
    // check of its own.
    if (c.inStdout.empty()) {
      EXPECT_EQ(readFile(out), "") << c.arguments;
    }
  }
}

}  // namespace
}  // namespace console_test
