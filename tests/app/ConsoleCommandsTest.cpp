// The console's commands: reply shapes, refusals that leave the game alone, frames with keys
// and stop conditions, contacts, operations, the services and relaunching.

#include "ConsoleFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace console_test {
namespace {

// One request and the keys its reply must hold besides `ok`. An empty `keys` list means that the
// reply is `ok` and nothing else.
struct ShapeCase {
  json request;
  std::vector<std::string> keys;
};

// One console runs the rows in order, so later rows lean on earlier ones: `remove` needs the
// `Extra` that `spawn` made just before it, and `prefs_delete` finds the key that `prefs_set`
// wrote. The loads and relaunches replace the scene and so come after the rows that name Car or
// Other, and `quit` has to stay last because it ends the session. Put a new row that uses the
// Arena scene above the first `load`.
TEST(ConsoleCommands, EachCommandRepliesWithItsShape) {
  Console console;
  // The `until` row pins down that the condition adds `reached` to the four usual fields of a
  // frame reply. The two `contact` rows show that `phase` may be left out, the two `load` rows
  // that a scene goes by name or by build index.
  const std::vector<ShapeCase> cases = {
      {{{"cmd", "state"}},
       {"scene", "buildIndex", "mainstate", "timeScale", "time", "frame", "screenSleep"}},
      {{{"cmd", "frame"}}, {"frames", "frame", "time", "timeScale"}},
      {{{"cmd", "frame"}, {"until", {{"path", "#Car.Probe.frames"}, {"equals", 99}}}},
       {"frames", "frame", "time", "timeScale", "reached"}},
      {{{"cmd", "get"}, {"path", "#Car.Probe.count"}}, {"value"}},
      {{{"cmd", "set"}, {"path", "#Car.Probe.count"}, {"value", 3}}, {}},
      {{{"cmd", "call"}, {"path", "#Car.Probe"}, {"op", "Bump"}}, {}},
      {{{"cmd", "contact"}, {"a", "#Car"}, {"b", "#Other"}}, {}},
      {{{"cmd", "contact"}, {"a", "#Car"}, {"b", "#Other"}, {"phase", "exit"}}, {}},
      {{{"cmd", "spawn"}, {"name", "Extra"}}, {"object"}},
      {{{"cmd", "remove"}, {"path", "#Extra"}}, {}},
      {{{"cmd", "objects"}, {"component", "Probe"}}, {"objects"}},
      {{{"cmd", "objects"}, {"tag", "Player"}}, {"objects"}},
      {{{"cmd", "prefs_set"}, {"key", "coins"}, {"value", 5}}, {}},
      {{{"cmd", "prefs"}}, {"values", "saved", "saveError"}},
      {{{"cmd", "prefs_delete"}, {"key", "coins"}}, {}},
      {{{"cmd", "log"}}, {"lines"}},
      {{{"cmd", "events"}}, {"events"}},
      {{{"cmd", "load"}, {"scene", "Loading"}}, {}},
      {{{"cmd", "load"}, {"scene", 1}}, {}},
      {{{"cmd", "relaunch"}}, {}},
      {{{"cmd", "relaunch"}, {"save", false}}, {}},
      {{{"cmd", "quit"}}, {}},
  };
  for (const auto& c : cases) {
    const json reply = console.send(c.request);
    EXPECT_EQ(reply["ok"], true) << c.request.dump() << " -> " << reply.dump();
    // The extra one is `ok`: a plain `frame` has four keys listed, so its reply must have five.
    // The size check catches a field that was added and the loop below one that is absent or
    // renamed; together they fix the exact set of keys.
    EXPECT_EQ(reply.size(), c.keys.size() + 1) << reply.dump();
    for (const auto& key : c.keys)
      EXPECT_TRUE(reply.contains(key)) << key << " in " << reply.dump();
  }
}

// What a refused line must not change.
json snapshot(Console& console) {
  // The reply to `state` is the base, and further values are added to it under keys of their own.
  // It carries `frame` and `time`, so a refused `frame` command that still ran a frame would show
  // in the comparison. The paths below must resolve in the Arena scene, since `Console::get` fails
  // the test when the get is refused.
  json s = console.send({{"cmd", "state"}});
  s["probe"] = console.get("#Car.Probe");
  for (const char* path :
       {"#Car.Probe.count", "#Car.Probe.target", "#Car.Probe.peer", "#Car.Probe.numbers",
        "#Car.Probe.items", "#Car.position", "#Car.active", "#Car.Probe.trace", "StaticClass.score",
        "#HUD.Animator.nos", "GameManager.mainstate"})
    s[path] = console.get(path);
  // The list of Probe owners changes when such an object is spawned or removed, which the single
  // paths above would not show for objects other than Car.
  s["probes"] = console.send({{"cmd", "objects"}, {"component", "Probe"}})["objects"];
  // This takes the values in the store, not `saved` or `saveError`, so the comparison is about
  // what the game sees and not about what has reached the disk.
  s["prefs"] = console.send({{"cmd", "prefs"}})["values"];
  return s;
}

// The lines go out one after another between two snapshots of the same game. A change made by a
// refused line therefore shows at the end, without the name of the line that made it; to find it,
// move the comparison into the loop.
TEST(ConsoleCommands, BadLinesAreRefusedAndTheGameGoesOn) {
  Console console;
  // This makes 200000 characters, far deeper than the 64 levels allowed but well below the limit
  // of 1048576 bytes, so it is the depth that gets it refused.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The lines are raw text because several could not be built as a json value at all, such as the
  // cut-off object or the two bytes that are not UTF-8. Some numbers sit right at an edge:
  // 2147483648 is one more than a signed 32-bit integer holds, and 4294967296 is 2^32, which would
  // turn into 0, and so into a plausible state, if it were cut to 32 bits before the range check.
  const std::vector<std::string> lines = {
      "",
      "   ",
      "not json",
      "{\"cmd\":",
      "[1,2]",
      "42",
      "\"frame\"",
      "\xff\xfe",
      deep,
      R"({"nocmd":1})",
      R"({"cmd":5})",
      R"({"cmd":"fly"})",
      // missing or mistyped arguments
      R"({"cmd":"get"})",
      R"({"cmd":"get","path":7})",
      R"({"cmd":"set","path":"#Car.Probe.count"})",
      R"({"cmd":"call","path":"#Car.Probe"})",
      R"({"cmd":"contact","a":"#Car"})",
      R"({"cmd":"autopilot"})",
      R"({"cmd":"relaunch","save":"yes"})",
      R"({"cmd":"spawn"})",
      R"({"cmd":"prefs_set","key":"k"})",
      R"({"cmd":"prefs_delete"})",
      R"({"cmd":"load"})",
      R"({"cmd":"load","scene":true})",
      R"({"cmd":"objects"})",
      R"({"cmd":"objects","component":"Probe","tag":"Player"})",
      R"({"cmd":"screenshot"})",
      // paths that do not resolve
      R"({"cmd":"get","path":"#Nobody"})",
      R"({"cmd":"get","path":"Car"})",
      R"({"cmd":"get","path":"tag:Ghosts"})",
      R"({"cmd":"get","path":"#Car.Wheel"})",
      R"({"cmd":"get","path":"#Car.Probe.nofield"})",
      R"({"cmd":"get","path":"#Car.Probe.label.x"})",
      R"({"cmd":"get","path":"#Car.Probe.numbers[3]"})",
      R"({"cmd":"get","path":"#Car.Probe.numbers[-1]"})",
      R"({"cmd":"get","path":"#Car.Probe.numbers["})",
      R"({"cmd":"get","path":"#Car..x"})",
      R"({"cmd":"get","path":"#Car[0]"})",
      R"({"cmd":"get","path":"#Car.Probe.items.name"})",
      R"({"cmd":"get","path":"#Other.Probe.target.name"})",
      R"({"cmd":"get","path":"Ghost.level"})",
      R"({"cmd":"get","path":"StaticClass.level"})",
      R"({"cmd":"get","path":"StaticClass"})",
      R"({"cmd":"get","path":""})",
      R"({"cmd":"get","path":"#"})",
      // operations
      R"({"cmd":"call","path":"#Car.Probe","op":"Fly"})",
      R"({"cmd":"call","path":"#Car","op":"Bump"})",
      R"({"cmd":"call","path":"Ghost","op":"Bump"})",
      // writes
      R"({"cmd":"set","path":"#Car.Probe.secret","value":1})",
      R"({"cmd":"set","path":"#Car.Probe.wiring","value":null})",
      R"({"cmd":"set","path":"#Car.Probe.contactLog","value":"x"})",
      R"({"cmd":"set","path":"#Car.Probe.numbers[3]","value":1})",
      R"({"cmd":"set","path":"#Car.Probe.count","value":"many"})",
      R"({"cmd":"set","path":"#Car.Probe.count","value":1e12})",
      R"({"cmd":"set","path":"#Car.Probe.numbers","value":[1,"x"]})",
      R"({"cmd":"set","path":"#Car.activeInHierarchy","value":false})",
      R"({"cmd":"set","path":"#Car.name","value":"Bus"})",
      R"({"cmd":"set","path":"#Car.active","value":0})",
      R"({"cmd":"set","path":"#Car.position","value":[1,2]})",
      R"({"cmd":"set","path":"#Car.rotation","value":[0,0,0,0]})",
      R"({"cmd":"set","path":"#Car","value":null})",
      R"({"cmd":"set","path":"#Car.Probe.enabled","value":"no"})",
      R"({"cmd":"set","path":"#Car.Probe.target","value":"#Nobody"})",
      R"({"cmd":"set","path":"#Car.Probe.target","value":"#Car.Probe.count"})",
      R"({"cmd":"set","path":"#Car.Probe.target","value":7})",
      R"({"cmd":"set","path":"#Car.Probe.peer","value":"#HUD"})",
      R"({"cmd":"set","path":"#Car.Probe.items","value":["#Other","#Nobody"]})",
      R"({"cmd":"set","path":"#HUD.Animator.nos","value":1.5})",
      R"({"cmd":"set","path":"StaticClass.score","value":"high"})",
      R"({"cmd":"set","path":"GameManager.mainstate","value":"FLYING"})",
      R"({"cmd":"set","path":"GameManager.mainstate","value":99})",
      R"({"cmd":"set","path":"GameManager.mainstate","value":-1})",
      R"({"cmd":"set","path":"GameManager.mainstate","value":4294967296})",
      // frames
      R"({"cmd":"frame","keys":["Jump"]})",
      R"({"cmd":"frame","hold":"Up"})",
      R"({"cmd":"frame","count":0})",
      R"({"cmd":"frame","count":1000001})",
      R"({"cmd":"frame","count":2.5})",
      R"({"cmd":"frame","count":"3"})",
      R"({"cmd":"frame","dt":-1})",
      R"({"cmd":"frame","dt":11})",
      R"({"cmd":"frame","dt":"x"})",
      R"({"cmd":"frame","until":{"path":"#Car.Probe.count"}})",
      R"({"cmd":"frame","until":{"path":"Nope.x","equals":1}})",
      R"({"cmd":"frame","until":{"path":"#Car..x","equals":1}})",
      R"({"cmd":"frame","until":"soon"})",
      // the rest
      R"({"cmd":"contact","a":"#Car","b":"#Other","phase":"middle"})",
      R"({"cmd":"contact","a":"#Car","b":"#Nobody"})",
      R"({"cmd":"remove","path":"#Car.Probe.count"})",
      R"({"cmd":"remove","path":"#Nobody"})",
      R"({"cmd":"spawn","name":"a/b"})",
      R"({"cmd":"spawn","name":""})",
      R"({"cmd":"spawn","name":"X","components":[{"type":"Nope"}]})",
      R"({"cmd":"spawn","name":"X","components":{"type":"Probe"}})",
      R"({"cmd":"objects","component":"Nope"})",
      R"({"cmd":"objects","component":"StaticClass"})",
      R"({"cmd":"load","scene":"Nowhere"})",
      R"({"cmd":"load","scene":7})",
      R"({"cmd":"prefs_set","key":"k","value":2147483648})",
      R"({"cmd":"prefs_set","key":"k","value":1.5})",
      R"({"cmd":"prefs_set","key":"","value":1})",
      R"({"cmd":"prefs_set","key":")" + std::string(201, 'k') + R"(","value":1})",
      R"({"cmd":"autopilot","on":"yes"})",
      R"({"cmd":"screenshot","file":"shot.png"})",
  };
  const json before = snapshot(console);
  for (const auto& line : lines) {
    // `sendLine` passes the text on as it stands, where `send` would need a json value first.
    const json reply = console.sendLine(line);
    // The message shows the first 80 characters, which keeps the line of 200000 brackets out of
    // the test output.
    EXPECT_EQ(reply["ok"], false) << line.substr(0, 80);
    EXPECT_FALSE(reply.value("error", "").empty()) << line.substr(0, 80);
  }
  // Taking a snapshot must not change the game either, or the two would differ even with every
  // line refused.
  EXPECT_EQ(snapshot(console), before);
  EXPECT_FALSE(console.session().finished());
  EXPECT_EQ(console.send({{"cmd", "frame"}})["ok"], true);
  // A count of exactly 1 says two things: the session still runs frames, and none of the refused
  // `frame` lines ran one before it was turned down.
  EXPECT_EQ(console.get("#Car.Probe.frames"), 1);
}

// Repeats `open` and then `close`, `depth` times each: nested("[", 3, "]") gives "[[[]]]". With an
// empty `close` the text stays unbalanced, as in "[[[", which serves both for broken JSON and for
// brackets inside a string.
std::string nested(const std::string& open, size_t depth, const std::string& close) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += open;
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

// The error text tells which check refused a line. The row with 30000 brackets that are not closed
// is no valid JSON, yet it must report the depth; that answer is possible only if the limits are
// checked before the parser sees the line.
TEST(ConsoleCommands, LinesBeyondTheLimitsAreRefusedBeforeParsing) {
  struct Row {
    std::string line;
    std::string error;  // part of the reply's error, or empty where the line is within limits
  };
  const std::string tooDeep = "the line nests arrays and objects deeper than 64 levels";
  const std::string tooLong = "the line is longer than 1048576 bytes";
  const std::string padding(150 * 1024, 'x');
  // The outer object counts as a level: 63 brackets inside it make 64, which passes and gets as
  // far as the check of key names, while 64 brackets make 65 and are too deep. Brackets inside a
  // string do not count, and the row whose note begins with an escaped quote makes sure that the
  // quote does not end the string for the depth check. The note of 1 << 20 characters has the size
  // of the whole limit by itself, so the text around it takes the line over. The last row is
  // within both limits and fails in the parser, as 1e3081 is beyond a double.
  const std::vector<Row> rows = {
      {R"({"cmd":"frame","keys":)" + nested("[", 63, "]") + "}", "unknown key"},
      {R"({"cmd":"frame","keys":)" + nested("[", 64, "]") + "}", tooDeep},
      {R"({"cmd":"frame","keys":)" + nested("[", 50000, "]") + "}", tooDeep},
      {R"({"cmd":"frame","hold":)" + nested("[", 50000, "]") + "}", tooDeep},
      {R"({"cmd":"frame","until":)" + nested(R"({"path":)", 50000, "}") + "}", tooDeep},
      {R"({"cmd":"frame","x":)" + nested("[", 30000, "") + "}", tooDeep},
      {R"({"cmd":"frame","note":")" + nested("[", 5000, "") + R"("})", ""},
      {R"({"cmd":"frame","note":"\")" + nested("{", 5000, "") + R"("})", ""},
      {R"({"cmd":"frame","note":")" + padding + R"("})", ""},
      {R"({"cmd":"frame","note":")" + std::string(1 << 20, 'x') + R"("})", tooLong},
      {R"({"cmd":"frame","note":1e3081})",
       "the line is not JSON: number overflow parsing '1e3081'"},
  };
  Console console;
  for (const Row& row : rows) {
    // Rows can be over a megabyte long, so the trace shows the first 60 characters and the size
    // instead of the whole line.
    SCOPED_TRACE(row.line.substr(0, 60) + "... (" + std::to_string(row.line.size()) + " bytes)");
    const json reply = console.sendLine(row.line);
    // An accepted row also shows that `frame` ignores an argument it does not know, here `note`.
    if (row.error.empty()) {
      EXPECT_EQ(reply["ok"], true) << reply.dump().substr(0, 200);
    } else {
      EXPECT_EQ(reply["ok"], false);
      // The row holds a part of the message, so the wording around it may change without breaking
      // the test.
      EXPECT_NE(reply.value("error", "").find(row.error), std::string::npos)
          << reply.dump().substr(0, 200);
    }
  }
  EXPECT_FALSE(console.session().finished());
}

TEST(ConsoleCommands, HeadlessRefusalsSayWhy) {
  Console console;
  // The request is complete, with a file name. The refusal is thus about running without a window
  // and not about a missing argument, which the list of bad lines covers.
  EXPECT_EQ(console.send({{"cmd", "screenshot"}, {"file", "a.png"}})["error"],
            "screenshot works only in the window");
}

// `autopilot` takes effect in the frames that follow it. Switched on, it gives the player's car an
// Autopilot component; switched off, it leaves that component in place with `enabled` false, which
// is why the last path still resolves.
TEST(ConsoleCommands, AutopilotTakesThePlayersCarFromTheNextFrame) {
  Console console;
  EXPECT_EQ(console.send({{"cmd", "autopilot"}, {"on", true}})["ok"], true);
  // This uses `send` because a refusal is the expected answer here, and `Console::get` would fail
  // the test on it.
  EXPECT_FALSE(console.send({{"cmd", "get"}, {"path", "tag:Player.Autopilot.enabled"}})["ok"])
      << "nothing happens before the next frame";
  console.send({{"cmd", "frame"}, {"count", 2}});
  EXPECT_EQ(console.get("tag:Player.Autopilot.enabled"), true);
  console.send({{"cmd", "autopilot"}, {"on", false}});
  console.send({{"cmd", "frame"}});
  EXPECT_EQ(console.get("tag:Player.Autopilot.enabled"), false);
}

TEST(ConsoleFrame, RunsFramesAndReportsTheClock) {
  Console console;
  // Four steps of 0.25 s make 1.0 s, and 0.25 is exact in binary, so no rounding builds up.
  // `frames` counts the frames of this command and `frame` those since the start; they agree
  // because this is the first command.
  const json reply = console.send({{"cmd", "frame"}, {"dt", 0.25}, {"count", 4}});
  EXPECT_EQ(reply["frames"], 4);
  EXPECT_EQ(reply["frame"], 4);
  EXPECT_DOUBLE_EQ(reply["time"].get<double>(), 1.0);
  EXPECT_EQ(reply["timeScale"], 1.0);
  // A step of 0 is accepted and leaves the clock where it was, unlike the negative step among the
  // bad lines.
  EXPECT_EQ(console.send({{"cmd", "frame"}, {"dt", 0}})["time"], 1.0);
}

TEST(ConsoleFrame, StopsWhenThePathEqualsTheValue) {
  Console console;
  // The condition is looked at after each frame, so the command stops at 5 of the 100 frames. The
  // path holds an integer count and the request says 5.0: the two are compared as numbers, not as
  // JSON types.
  json reply = console.send({{"cmd", "frame"},
                             {"count", 100},
                             {"until", {{"path", "#Car.Probe.frames"}, {"equals", 5.0}}}});
  EXPECT_EQ(reply["frames"], 5);
  EXPECT_EQ(reply["reached"], true);

  // A float field summing 0.1 three times holds 0.30000001: equal to 0.3 as a number.
  console.set("#Other.Probe.elapsed", 0);
  // The field has to start from zero for three steps of 0.1 to bring it to 0.3.
  reply = console.send({{"cmd", "frame"},
                        {"dt", 0.1},
                        {"count", 100},
                        {"until", {{"path", "#Other.Probe.elapsed"}, {"equals", 0.3}}}});
  EXPECT_EQ(reply["frames"], 3);

  // A frame count does not become -1, so the command uses up its three frames and reports
  // `reached` as false.
  reply = console.send(
      {{"cmd", "frame"}, {"count", 3}, {"until", {{"path", "#Car.Probe.frames"}, {"equals", -1}}}});
  EXPECT_EQ(reply["frames"], 3);
  EXPECT_EQ(reply["reached"], false);
}

// A path that names no object yet counts as not reached and the frames go on; Car wakes Dormant in
// its third frame, hence 3. This differs from the `until` paths among the bad lines, such as
// `Nope.x` and the malformed `#Car..x`, which are refused before a frame runs.
TEST(ConsoleFrame, UntilWaitsForAnObjectThatAppearsLater) {
  Console console;
  // Tag search finds only active objects: this path names nothing until Dormant wakes.
  const json reply =
      console.send({{"cmd", "frame"},
                    {"count", 10},
                    {"until", {{"path", "tag:Sleeper.name"}, {"equals", "Dormant"}}}});
  EXPECT_EQ(reply["frames"], 3);
  EXPECT_EQ(reply["reached"], true);
}

TEST(ConsoleFrame, KeysGoDownInTheFirstFrameAndHeldKeysStayDown) {
  Console console;
  // Over three frames Escape, given in `keys`, must go down once and be held for one frame, while
  // Up, given in `hold`, must be held for all three.
  console.send({{"cmd", "frame"}, {"count", 3}, {"keys", {"Escape"}}, {"hold", {"Up"}}});
  EXPECT_EQ(console.get("#Car.KeyProbe.escapeDowns"), 1);
  EXPECT_EQ(console.get("#Car.KeyProbe.escapeHeldFrames"), 1);
  EXPECT_EQ(console.get("#Car.KeyProbe.upHeldFrames"), 3);

  // These two frames name no keys. Had Up stayed down after the first command, its count would now
  // be 5.
  console.send({{"cmd", "frame"}, {"count", 2}});
  EXPECT_EQ(console.get("#Car.KeyProbe.upHeldFrames"), 3);  // released after the command
  EXPECT_EQ(console.get("#Car.KeyProbe.escapeDowns"), 1);
}

TEST(ConsoleCommands, ContactReachesTheVolumeFirst) {
  Console console;
  // The path includes the parent because the scene has two objects called Finish, one under Level1
  // and one under Level2.
  console.send({{"cmd", "contact"}, {"a", "#Car"}, {"b", "#Level1/Finish"}});
  console.send({{"cmd", "contact"}, {"a", "tag:Player"}, {"b", "#Other"}, {"phase", "exit"}});
  // Each command tells both objects, so two commands make four entries. In both cases the object
  // named second in the request hears of the contact before the one named first, and the entries
  // of the exit phase are marked as such.
  EXPECT_EQ(console.get("#Car.Probe.contactLog"),
            "Finish<Car;Car<Finish;exit Other<Car;exit Car<Other;");
}

TEST(ConsoleCommands, CallRunsTheOperationAndTheGamesQuitIsOnlyAnEvent) {
  Console console;
  // Asking for the events empties the list, so the comparison further down sees just what happens
  // from here on.
  console.send({{"cmd", "events"}});
  console.send({{"cmd", "call"}, {"path", "#Car.Probe"}, {"op", "Bump"}});
  console.send({{"cmd", "call"}, {"path", "Probe"}, {"op", "Bump"}});  // Dormant's, inactive
  // The bare type name `Probe` led to another object than `#Car.Probe` did. If both calls had
  // reached Car, its count would be 2 and Dormant's 0.
  EXPECT_EQ(console.get("#Car.Probe.count"), 1);
  EXPECT_EQ(console.get("#Dormant.Probe.count"), 1);

  // `Quit` is an operation of the game and not the console's `quit` command: it leaves one event
  // for the caller to read, and the session still accepts frames.
  EXPECT_EQ(console.send({{"cmd", "call"}, {"path", "#Car.Probe"}, {"op", "Quit"}})["ok"], true);
  EXPECT_FALSE(console.session().finished());
  EXPECT_EQ(console.send({{"cmd", "frame"}})["ok"], true);
  EXPECT_EQ(console.send({{"cmd", "events"}})["events"], json::array({{{"kind", "quit"}}}));
  // The first ask handed the event over, so a second one finds nothing.
  EXPECT_EQ(console.send({{"cmd", "events"}})["events"], json::array());
}

// The first `log` drops what was logged during start-up. After that one call writes two lines,
// which must arrive in order with their levels, and the next ask must come back empty.
TEST(ConsoleCommands, LogHandsOverTheLinesSinceTheLastAsk) {
  Console console;
  console.send({{"cmd", "log"}});
  console.send({{"cmd", "call"}, {"path", "#Car.Probe"}, {"op", "Shout"}});
  const json expected =
      json::array({{{"level", "info"}, {"text", "hello"}}, {{"level", "error"}, {"text", "oops"}}});
  EXPECT_EQ(console.send({{"cmd", "log"}})["lines"], expected);
  EXPECT_EQ(console.send({{"cmd", "log"}})["lines"], json::array());
}

TEST(ConsoleCommands, ObjectsListsPathsInSceneOrderActiveOrNot) {
  Console console;
  console.set("#Other.active", false);
  // Early stands before Late in the scene, and the reply keeps that order, so the comparison is of
  // the whole array.
  EXPECT_EQ(console.send({{"cmd", "objects"}, {"component", "Boss"}})["objects"],
            json({"Early", "Late"}));
  // Unlike "tag:", which finds only active objects.
  EXPECT_EQ(console.send({{"cmd", "objects"}, {"tag", "Sleeper"}})["objects"], json({"Dormant"}));
  // The same tag that `objects` has just listed does not resolve as a path, because Dormant is
  // still asleep.
  EXPECT_EQ(console.send({{"cmd", "get"}, {"path", "tag:Sleeper"}})["ok"], false);
}

TEST(ConsoleCommands, LoadReplacesTheSceneAndStateDescribesIt) {
  Console console;
  json state = console.send({{"cmd", "state"}});
  EXPECT_EQ(state["scene"], "Arena");
  EXPECT_EQ(state["buildIndex"], 1);
  EXPECT_EQ(state["mainstate"], "MENU");
  EXPECT_EQ(state["screenSleep"], "system");
  EXPECT_EQ(state["frame"], 0);

  // Emptying the events first leaves the load as the one event to compare at the end.
  console.send({{"cmd", "events"}});
  // The scene is chosen by build index here. The later checks all depend on the load, so a refusal
  // ends the test.
  ASSERT_EQ(console.send({{"cmd", "load"}, {"scene", 0}})["ok"], true);
  state = console.send({{"cmd", "state"}});
  EXPECT_EQ(state["scene"], "Loading");
  EXPECT_EQ(state["mainstate"], nullptr);  // no GameManager instance in this scene
  // The objects of the new scene have been created and enabled by the time `load` replies, without
  // a frame in between.
  EXPECT_EQ(console.get("#Boot.Probe.trace"), "create,enable");
  EXPECT_EQ(console.send({{"cmd", "events"}})["events"],
            json::array({{{"kind", "scene"}, {"name", "Loading"}, {"buildIndex", 0}}}));
}

TEST(ConsoleCommands, PrefsShowTheStoreAndWhatIsOnDisk) {
  Console console;
  // This is the lowest value of a signed 32-bit integer and must be kept exactly; its opposite
  // 2147483648 is among the refused lines.
  console.send({{"cmd", "prefs_set"}, {"key", "coins"}, {"value", -2147483648LL}});
  console.send({{"cmd", "prefs_set"}, {"key", "gone"}, {"value", 1}});
  console.send({{"cmd", "prefs_delete"}, {"key", "gone"}});
  const json prefs = console.send({{"cmd", "prefs"}});
  // The comparison covers the whole object, so it also shows that the deleted key is gone and not
  // kept with an empty value.
  EXPECT_EQ(prefs["values"], json({{"coins", -2147483648LL}}));
  EXPECT_EQ(prefs["saved"], json::object());  // an outside write is not saved
}

TEST(ConsoleRelaunch, KeepsSavedPrefsAndLosesUnsavedOnesInACrash) {
  Console console;
  console.send({{"cmd", "prefs_set"}, {"key", "kept"}, {"value", 1}});
  console.set("StaticClass.score", 9);
  // Without a `save` argument, `relaunch` saves the store before the game starts again, as the
  // read of `saved` below confirms.
  ASSERT_EQ(console.send({{"cmd", "relaunch"}})["ok"], true);

  json state = console.send({{"cmd", "state"}});
  // The relaunched game begins in the scene with build index 0, not in Arena, where the fixture
  // opened it, so the paths into Arena no longer resolve.
  EXPECT_EQ(state["scene"], "Loading");
  EXPECT_EQ(state["frame"], 0);
  EXPECT_EQ(console.get("StaticClass.score"), 0.0);  // class-wide values start afresh
  EXPECT_EQ(console.send({{"cmd", "prefs"}})["saved"], json({{"kept", 1}}));

  console.send({{"cmd", "prefs_set"}, {"key", "lost"}, {"value", 2}});
  // With `save` false the game ends as in a crash. The new store is read from disk, where `lost`
  // was not written, so `kept` is the single value left.
  ASSERT_EQ(console.send({{"cmd", "relaunch"}, {"save", false}})["ok"], true);
  EXPECT_EQ(console.send({{"cmd", "prefs"}})["values"], json({{"kept", 1}}));
}

TEST(ConsoleRelaunch, KeepsTheDataDirectoryFromOtherCopies) {
  Console console;
  ASSERT_EQ(console.send({{"cmd", "relaunch"}})["ok"], true);
  platform::Log log(false);
  // This second store on the same directory plays the other copy, while the relaunched application
  // is still alive. It is a temporary and is gone again before the next request.
  EXPECT_TRUE(platform::PrefsStore(console.root() / "data", log).lockedByAnother())
      << "no moment between the two applications lets another copy in";
  EXPECT_EQ(console.send({{"cmd", "prefs"}})["saveError"], nullptr);
}

// The data directory goes away under the game (a file takes its name): the failure shows in
// `prefs` and fails the relaunch that could not save; once the directory is back, saves work.
TEST(ConsoleSaves, AFailedSaveShowsInPrefsAndFailsTheRelaunch) {
  Console console;
  const std::filesystem::path data = console.root() / "data";
  EXPECT_EQ(console.send({{"cmd", "prefs"}})["saveError"], nullptr);
  // A plain file under the directory's name makes saving fail, because nothing can be created
  // beneath a file. The stream is a temporary as well, so the file is written and closed at the
  // end of its statement.
  std::filesystem::remove_all(data);
  std::ofstream(data) << "in the way";

  console.send({{"cmd", "prefs_set"}, {"key", "coins"}, {"value", 5}});
  // Three frames of 0.75 s pass 2.25 s of game time, enough for the platform to try a save by
  // itself. The error must show before a relaunch asks for one.
  console.send({{"cmd", "frame"}, {"dt", 0.75}, {"count", 3}});  // the platform's own saving
  const json error = console.send({{"cmd", "prefs"}})["saveError"];
  // Stops here if there was no error, since reading a null as a string would throw.
  ASSERT_TRUE(error.is_string()) << error.dump();
  EXPECT_NE(error.get<std::string>().find(data.string()), std::string::npos) << error.dump();

  const json relaunch = console.send({{"cmd", "relaunch"}});
  EXPECT_EQ(relaunch["ok"], false);
  // `rfind` with position 0 matches at the start alone: the message must begin with these words,
  // and the cause that follows is left open.
  EXPECT_EQ(relaunch["error"].get<std::string>().rfind("progress could not be saved: ", 0), 0u)
      << relaunch.dump();
  EXPECT_EQ(console.send({{"cmd", "state"}})["scene"], "Loading") << "relaunched all the same";

  // The file has to go first, as a directory cannot be created where a file of that name stands.
  std::filesystem::remove(data);
  std::filesystem::create_directories(data);
  // A new value, 6 instead of 5, proves that the saved one comes from this second attempt.
  console.send({{"cmd", "prefs_set"}, {"key", "coins"}, {"value", 6}});
  EXPECT_EQ(console.send({{"cmd", "relaunch"}})["ok"], true);
  EXPECT_EQ(console.send({{"cmd", "prefs"}})["saved"], json({{"coins", 6}}));
}

TEST(ConsoleCommands, QuitRepliesAndEndsTheSession) {
  Console console;
  // The whole reply is compared, so `quit` must answer before the session ends and must add
  // nothing to `ok`.
  EXPECT_EQ(console.send({{"cmd", "quit"}}), json({{"ok", true}}));
  EXPECT_TRUE(console.session().finished());
}

}  // namespace
}  // namespace console_test
