/*
 * Drives the real game scene for tests through the one application held in t_, so launch() has to
 * run before the other helpers, as SetUp() does. Lookups that must return a reference throw on
 * failure, because a gtest ASSERT works only in a function returning void. The waiting loops step
 * frames and watch the game clock and the time scale, so they follow game time and not real time.
 */
#include "support/GameSceneFixture.h"

#include "platform/ui/UILayout.h"

#include <algorithm>

namespace flow_tests {

void GameSceneTest::launch(const std::map<std::string, int32_t>& stored, bool levelSelection) {
  testing_support::TestAppOptions options;
  options.withGame = true;
  options.assets = testing_support::gameAssets();
  options.firstScene = "GameScene";
  options.physics = physics_;
  options.linkOpener = linkOpener_;
  t_ = std::make_unique<testing_support::TestApp>(options);
  // Values can be stored only through a running application, so the scene loads a second time to
  // start with them. The level-selection flag is set before that load for the same reason. With
  // neither asked for, the first load is enough.
  if (!stored.empty() || levelSelection) {
    for (const auto& [k, v] : stored) app().prefs().setInt(k, v);
    app().prefs().save();
    GUIManager::islevelselection(app()) = levelSelection;
    std::string error;
    ASSERT_TRUE(app().loadNow("GameScene", error)) << error;
  }
  // Drops what the start itself produced, so that the first adverts() call reports only later
  // requests.
  app().events().drain();
}

void GameSceneTest::reload() {
  std::string error;
  ASSERT_TRUE(app().loadNow("GameScene", error)) << error;
}

GUIManager& GameSceneTest::gui() {
  GUIManager* g = GUIManager::Instance(app());
  if (!g) throw std::runtime_error("no GUIManager");
  return *g;
}

game::GameManager& GameSceneTest::gm() {
  game::GameManager* g = game::GameManager::Instance(app());
  if (!g) throw std::runtime_error("no GameManager");
  return *g;
}

game::ScoreManager& GameSceneTest::scores() {
  game::ScoreManager* s = game::ScoreManager::Instance(app());
  if (!s) throw std::runtime_error("no ScoreManager");
  return *s;
}

void GameSceneTest::runFor(double seconds) {
  const double end = app().clock().gameTime + seconds;
  // The tolerance absorbs rounding in the summed frame times: 3.1 s is 186 frames of 1/60 s, and a
  // sum a hair short of the end would otherwise cost a 187th.
  while (app().clock().gameTime < end - 1e-9) {
    if (app().timeScale() == 0.0f) return;  // frozen: no more game time will pass
    frames(1);
  }
}

void GameSceneTest::raceLevel(int n) {
  frames(1);
  // A failed ASSERT inside call() returns from call() alone; the wait below still runs.
  call(gui(), "level" + std::to_string(n));
  ASSERT_TRUE(runUntil(MainStates::GAME));
  runFor(3.1);
}

void GameSceneTest::call(platform::Component& c, const std::string& op) {
  const platform::OpInfo* info = c.type().op(op);
  ASSERT_NE(info, nullptr) << c.type().name << " has no " << op;
  info->invoke(c);
}

void GameSceneTest::tap(const std::string& path) {
  const glm::vec2 canvas{platform::kCanvasWidth, platform::kCanvasHeight};
  // Thrown, so that the test stops here rather than wait for what the tap should have started.
  if (const auto refusal = app().taps().tapCentre(scene(), object(path), canvas))
    throw std::runtime_error("cannot tap: " + *refusal);
  frames(1);
}

bool GameSceneTest::runUntil(MainStates s, double limit) {
  const double end = app().clock().gameTime + limit;
  // The state is checked before any frame runs, so a state already reached returns true at once.
  // The limit counts game time, which stands still at time scale 0, hence the separate way out.
  while (state() != s) {
    if (app().clock().gameTime > end || app().timeScale() == 0.0f) return false;
    frames(1);
  }
  return true;
}

void GameSceneTest::pressBack() {
  // Runs no frame itself, unlike tap().
  app().input().press(platform::Key::Escape);
}

platform::SceneObject& GameSceneTest::object(const std::string& path) {
  platform::SceneObject* o = scene().findByPath(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

bool GameSceneTest::active(const platform::ObjectRef& ref) {
  platform::SceneObject* o = ref.get();
  return o && o->activeSelf();
}

std::string GameSceneTest::text(const platform::CompRef<platform::TextLabel>& label) {
  return label.present() ? label->text : "<no label>";
}

std::string GameSceneTest::text(const std::string& path) {
  auto* label = object(path).get<platform::TextLabel>();
  return label ? label->text : "<no label>";
}

std::vector<std::string> GameSceneTest::adverts() {
  std::vector<std::string> out;
  // Draining empties the whole queue, so events of other kinds are discarded here too.
  for (const auto& e : app().events().drain())
    if (e.value("kind", "") == "advert") out.push_back(e.value("what", ""));
  return out;
}

int GameSceneTest::count(const std::vector<std::string>& list, const std::string& what) {
  return static_cast<int>(std::count(list.begin(), list.end(), what));
}

}  // namespace flow_tests
