/*
 * Supplies the test components, the two default scenes and the Console wrapper that the console
 * tests talk through. A Console writes its scene documents into a temporary directory, starts a
 * headless host on them with the types registered here, and opens a session on that host. Requests
 * then go out as one line of JSON and come back as one line, which is parsed for the test. The
 * components mostly count and record what happens to them, so that a test can read the history
 * back through the same paths it is testing.
 */
#include "ConsoleFixture.h"

#include "platform/reflect/Registry.h"
#include "platform/scene/InstanceSlot.h"

#include <gtest/gtest.h>

#include <fstream>

namespace console_test {

namespace {

using platform::Application;

enum class Phase : int32_t { MENU, GAME };
// The position of a name has to equal the enumerator's value: a test writes 1 to
// GameManager.mainstate and reads back "GAME". The parameter is unnamed because only its type
// matters.
[[maybe_unused]] std::span<const std::string_view> enumNames(Phase) {
  static constexpr std::array<std::string_view, 2> kNames = {"MENU", "GAME"};
  return kNames;
}

// Reached through classWide, so the Probes of one application append to the same log.
struct ProbeClass {
  std::string contactLog;
};

class Probe : public platform::Component {
 public:
  int32_t count = 0;
  float speed = 1.5f;
  float elapsed = 0.0f;
  int32_t frames = 0;
  std::string label;
  platform::ObjectRef target;
  platform::CompRef<Probe> peer;
  std::vector<platform::ObjectRef> items;
  std::vector<int32_t> numbers;
  platform::ObjectRef wake;  // activated after `wakeAt` frames
  // At 0 nothing is ever woken, because frames is already 1 when it is first compared.
  int32_t wakeAt = 0;
  int32_t secret = 7;
  platform::OpBinding wiring;
  std::string trace;
  std::string labelAtCreation;

  // The label is copied here so that a test can tell whether the fields were filled in before
  // creation; if they came later, the copy would be empty.
  void onCreate() override {
    note("create");
    labelAtCreation = label;
  }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  // Only the first frame goes into the trace, which keeps it short however long a test runs. The
  // count rises before the comparison, so wakeAt = 3 activates the target during the third call.
  void onFrame() override {
    if (++frames == 1) note("frame");
    if (frames == wakeAt && wake) wake.get()->setActive(true);
    elapsed += frameTime();
  }
  void onContactEnter(platform::SceneObject& other) override { logContact("", other); }
  void onContactExit(platform::SceneObject& other) override { logContact("exit ", other); }

  void Bump() { ++count; }
  void Quit() { app().device().quit(); }
  void Shout() {
    app().log().info("hello");
    app().log().error("oops");
  }

 private:
  // Builds a comma-separated history with no leading comma: "create", then "create,enable", then
  // "create,enable,start".
  void note(const char* what) { trace += trace.empty() ? what : std::string(",") + what; }
  // Entries run together in one string, each closed by a semicolon. Car touching Other gives
  // "Car<Other;" and, on leaving, "exit Car<Other;".
  void logContact(const char* phase, platform::SceneObject& other) {
    app().classWide<ProbeClass>().contactLog += phase + object().name() + "<" + other.name() + ";";
  }
};

// Separates the moment of a press from its duration: a key held over three frames should add 1 to
// the downs and 3 to the held frames.
class KeyProbe : public platform::Component {
 public:
  int32_t escapeDowns = 0;
  int32_t escapeHeldFrames = 0;
  int32_t upHeldFrames = 0;

  void onFrame() override {
    const platform::Input& input = app().input();
    escapeDowns += input.wentDown(platform::Key::Escape) ? 1 : 0;
    escapeHeldFrames += input.held(platform::Key::Escape) ? 1 : 0;
    upHeldFrames += input.held(platform::Key::Up) ? 1 : 0;
  }
};

struct BossClass {
  bool opened = false;
};

class Boss : public platform::Component {
 public:
  int32_t level = 0;
  static Boss* Instance(Application& app) { return platform::instanceOf<Boss>(app); }
  // Registration happens on creation, not on loading. The inactive Boss on Early is therefore not
  // registered, and the instance is the one on Late, although Early comes first in the scene.
  void onCreate() override { platform::registerInstance(*this); }
};

// The default scenes hold no Ghost, so its flag shows that a class value can be reached with no
// component present.
struct GhostClass {
  bool flag = false;
};

class Ghost : public platform::Component {
 public:
  int32_t level = 0;
};

class GameManager : public platform::Component {
 public:
  Phase mainstate = Phase::MENU;
  static GameManager* Instance(Application& app) { return platform::instanceOf<GameManager>(app); }
  void onCreate() override { platform::registerInstance(*this); }
};

struct StaticClass {
  float score = 0.0f;
};

// The label argument replaces a "label" already in the fields. The fields are taken by value, so
// the caller's JSON stays as it was.
json probe(const std::string& label, json fields = json::object()) {
  fields["label"] = label;
  return {{"type", "Probe"}, {"fields", fields}};
}

}  // namespace

// The strings are the names that console paths and scene documents use, so renaming one breaks
// both. A readOnly entry refuses writes, and a sceneField can be given in a scene or spawn but not
// set afterwards.
void registerTestTypes(platform::Registry& r) {
  r.add<Probe>("Probe")
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("elapsed", &Probe::elapsed)
      .field("frames", &Probe::frames)
      .field("label", &Probe::label)
      .field("target", &Probe::target)
      .field("peer", &Probe::peer)
      .field("items", &Probe::items)
      .field("numbers", &Probe::numbers)
      .field("wake", &Probe::wake)
      .field("wakeAt", &Probe::wakeAt)
      .readOnly("secret", &Probe::secret)
      .readOnly("trace", &Probe::trace)
      .readOnly("labelAtCreation", &Probe::labelAtCreation)
      .sceneField("wiring", &Probe::wiring)
      .classField(
          "contactLog",
          [](Application& a) -> std::string& { return a.classWide<ProbeClass>().contactLog; }, true)
      .op<&Probe::Bump>("Bump")
      .op<&Probe::Quit>("Quit")
      .op<&Probe::Shout>("Shout");
  r.add<KeyProbe>("KeyProbe")
      .readOnly("escapeDowns", &KeyProbe::escapeDowns)
      .readOnly("escapeHeldFrames", &KeyProbe::escapeHeldFrames)
      .readOnly("upHeldFrames", &KeyProbe::upHeldFrames);
  r.add<Boss>("Boss")
      .instance(&Boss::Instance)
      .field("level", &Boss::level)
      .classField("opened",
                  [](Application& a) -> bool& { return a.classWide<BossClass>().opened; });
  r.add<Ghost>("Ghost")
      .field("level", &Ghost::level)
      .classField("flag", [](Application& a) -> bool& { return a.classWide<GhostClass>().flag; });
  r.add<GameManager>("GameManager")
      .instance(&GameManager::Instance)
      .field("mainstate", &GameManager::mainstate);
  // A holder has class values but no component behind it, so StaticClass.score can be read and
  // written while a spawn that lists StaticClass as a component is refused.
  r.addHolder("StaticClass").classField("score", [](Application& a) -> float& {
    return a.classWide<StaticClass>().score;
  });
}

std::vector<json> testScenes() {
  using testing_support::sceneDoc;
  json loading =
      sceneDoc("Loading", 0, json::array({{{"name", "Boot"}, {"components", {probe("boot")}}}}));
  // The order of the objects matters to the tests. Dormant has the first Probe, Early's Boss
  // precedes the registered one on Late, Level1/Finish precedes Level2/Finish, and Garage/Bay/Door
  // precedes Bay/Door.
  json arena = sceneDoc(
      "Arena", 1,
      json::array({
          {{"name", "Dormant"},
           {"active", false},
           {"tag", "Sleeper"},
           {"components", {probe("dormant")}},
           {"children", {{{"name", "Inner"}}}}},
          {{"name", "Early"},
           {"active", false},
           {"components", {{{"type", "Boss"}, {"fields", {{"level", 1}}}}}}},
          {{"name", "Late"},
           {"components",
            {{{"type", "Boss"}, {"fields", {{"level", 2}}}}, {{"type", "GameManager"}}}}},
          {{"name", "Car"},
           {"tag", "Player"},
           {"position", {1, 2, 3}},
           {"components",
            {probe("car", {{"target", "Level1/Finish"},
                           {"peer", "Other"},
                           {"items", {"Level1", "Level1/Finish"}},
                           {"numbers", {1, 2, 3}},
                           {"wake", "Dormant"},
                           {"wakeAt", 3}}),
             {{"type", "KeyProbe"}}}}},
          {{"name", "Level1"},
           {"position", {10, 0, 0}},
           {"children",
            {{{"name", "Finish"}, {"position", {0, 0, 5}}, {"components", {probe("finish1")}}}}}},
          {{"name", "Level2"},
           {"children", {{{"name", "Finish"}, {"components", {probe("finish2")}}}}}},
          {{"name", "Other"}, {"components", {probe("other")}}},
          {{"name", "HUD"},
           {"components", {{{"type", "Animator"}, {"fields", {{"parameters", {{"nos", 0}}}}}}}}},
          {{"name", "v1.5"}},
          {{"name", "Garage"},
           {"children", {{{"name", "Bay"}, {"children", {{{"name", "Door"}}}}}}}},
          {{"name", "Bay"}, {"children", {{{"name", "Door"}}}}},
      }));
  return {loading, arena};
}

void writeScenes(const std::filesystem::path& assets, const std::vector<json>& scenes) {
  const auto dir = assets / "scenes";
  // An ofstream does not create directories, so they must exist before the loop.
  std::filesystem::create_directories(dir);
  // The file number is the position in the vector, not the build index inside the document, so
  // callers should keep the two in step. Each stream is a temporary that closes at the end of its
  // statement, leaving the file complete.
  for (size_t i = 0; i < scenes.size(); ++i)
    std::ofstream(dir / ("scene" + std::to_string(i) + ".json")) << scenes[i].dump(2);
}

Console::Console() : Console(testScenes(), "Arena") {}

Console::Console(const std::vector<json>& scenes, const std::string& firstScene) {
  // The scene files have to be on disk before the host is constructed on this configuration.
  writeScenes(dir_.path() / "assets", scenes);
  platform::AppConfig config;
  config.dataDir = dir_.path() / "data";
  config.assetsDir = dir_.path() / "assets";
  config.firstScene = firstScene;
  config.physics = false;
  config.echoLog = false;
  platform::GameModule module;
  module.registerTypes = registerTestTypes;
  host_ = std::make_unique<app::HeadlessHost>(config, module);
  // The session works on the host, so it is made second; the member order in the class also
  // destroys it first, then the host, then the temporary directory.
  session_ = std::make_unique<app::ConsoleSession>(*host_);
}

json Console::sendLine(std::string_view line) {
  const std::string reply = session_->handle(line);
  // The protocol is one line for each reply, so an embedded newline fails the test. The check does
  // not stop it, and text that is not JSON makes parse throw.
  EXPECT_EQ(reply.find('\n'), std::string::npos) << reply;
  return json::parse(reply);
}

json Console::send(const json& request) {
  // dump() without an indent writes a single line and escapes newlines within strings, which is
  // what sendLine needs.
  return sendLine(request.dump());
}

json Console::get(const std::string& path) {
  const json reply = send({{"cmd", "get"}, {"path", path}});
  EXPECT_EQ(reply["ok"], true) << path << ": " << reply.dump();
  // A refused get has already failed the test by now, and yields null so that the caller can go
  // on. A null result alone therefore does not show a refusal.
  return reply.value("value", json());
}

void Console::set(const std::string& path, const json& value) {
  const json reply = send({{"cmd", "set"}, {"path", path}, {"value", value}});
  EXPECT_EQ(reply["ok"], true) << path << ": " << reply.dump();
}

}  // namespace console_test
