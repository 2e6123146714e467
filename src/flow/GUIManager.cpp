// GUIManager: registration, creation, the start-up sequence and the per-frame sequence.

#include "flow/GUIManager.h"

#include "flow/GameManager.h"
#include "platform/services/Adverts.h"
#include "platform/services/Device.h"
#include "score/Prefs.h"
#include "score/StaticClass.h"
#include "world/Changecam.h"

namespace game {

using platform::Registry;

namespace {
// Held per application rather than in the component, so the flag can be reached without a
// GUIManager at hand; it begins as false.
struct GUIManagerClassWide {
  bool islevelselection = false;
};
}  // namespace

// Returns a reference, which lets the completion code set the flag by assigning to the call.
bool& GUIManager::islevelselection(platform::Application& app) {
  return platform::classWide<GUIManagerClassWide>(app).islevelselection;
}

// Ties each field and operation to a text name that repeats the member's spelling letter for
// letter, odd spellings included. schedule() is given such names, "delayfcu" and
// "levelcomplwtwspeebss" among them, and the compiler cannot check a string against a member, so a
// renamed operation needs its name changed here and wherever it is scheduled.
void GUIManager::describe(Registry& r, int order) {
  auto t = r.add<GUIManager>("GUIManager", order);
  // The class-wide flag is registered through its accessor function, as there is no member to
  // point to.
  t.instance(&GUIManager::Instance).classField("islevelselection", &GUIManager::islevelselection);
  t.field("mainMenuObj", &GUIManager::mainMenuObj)
      .field("gameHUDObj", &GUIManager::gameHUDObj)
      .field("levelsObj", &GUIManager::levelsObj)
      .field("pauseObj", &GUIManager::pauseObj)
      .field("gameOverObj", &GUIManager::gameOverObj)
      .field("levelCompleteObj", &GUIManager::levelCompleteObj)
      .field("howToPlayObj", &GUIManager::howToPlayObj)
      .field("quitObj", &GUIManager::quitObj)
      .field("levelpannel", &GUIManager::levelpannel)
      .field("jeepmenu", &GUIManager::jeepmenu)
      .field("mainmenuecam", &GUIManager::mainmenuecam)
      .field("internetnotworking", &GUIManager::internetnotworking)
      .field("isloading", &GUIManager::isloading)
      .field("hideBB", &GUIManager::hideBB);
  // The level number is expected to be 1 to 15: outside that range elapsedSeconds() gives 0 and
  // completion opens no level. Level 1 has no lock field, and the lowest value completion stores
  // for the open levels is 2.
  t.field("levels", &GUIManager::levels)
      .field("level2lock", &GUIManager::level2lock)
      .field("level3lock", &GUIManager::level3lock)
      .field("level4lock", &GUIManager::level4lock)
      .field("level5lock", &GUIManager::level5lock)
      .field("level6lock", &GUIManager::level6lock)
      .field("level7lock", &GUIManager::level7lock)
      .field("level8lock", &GUIManager::level8lock)
      .field("level9lock", &GUIManager::level9lock)
      .field("level10lock", &GUIManager::level10lock)
      .field("level11lock", &GUIManager::level11lock)
      .field("level12lock", &GUIManager::level12lock)
      .field("level13lock", &GUIManager::level13lock)
      .field("level14lock", &GUIManager::level14lock)
      .field("level15lock", &GUIManager::level15lock)
      .field("levelsArrayo", &GUIManager::levelsArrayo)
      .field("level1to8", &GUIManager::level1to8)
      .field("level9t015", &GUIManager::level9t015)
      .field("GamePlayObjects", &GUIManager::GamePlayObjects)
      .field("opponentcars", &GUIManager::opponentcars);
  // The time field holds the seconds left, not the seconds used: elapsedSeconds() subtracts it
  // from the level's limit, so 30 left of a limit of 100 would give a run of 70. Starttime and
  // starttime are two separate fields that differ just in their first letter.
  t.field("timer", &GUIManager::timer)
      .field("time", &GUIManager::time)
      .field("pannell", &GUIManager::pannell)
      .field("Starttime", &GUIManager::Starttime)
      .field("starttime", &GUIManager::starttime);
  // The two flags are easy to confuse. iscompletetest is true between the two completion stages
  // and drives the finish drift; iscomplete is tested by the second stage, which clears it and
  // freezes the next frame.
  t.field("iscomplete", &GUIManager::iscomplete)
      .field("iscompletetest", &GUIManager::iscompletetest)
      .field("allcames", &GUIManager::allcames)
      .field("camcomplete", &GUIManager::camcomplete)
      .field("camcomplete2", &GUIManager::camcomplete2)
      .field("camcomplete3", &GUIManager::camcomplete3)
      .field("camcomplete4", &GUIManager::camcomplete4)
      .field("camcomplete5", &GUIManager::camcomplete5)
      .field("finishTime", &GUIManager::finishTime)
      .field("bestTime", &GUIManager::bestTime)
      .field("bestTimeCaption", &GUIManager::bestTimeCaption);
  // timerss is the one field registered as read-only; onStart() sets it to 3.
  t.field("LostSPlash", &GUIManager::LostSPlash)
      .field("LostSPlashTime", &GUIManager::LostSPlashTime)
      .field("ovee", &GUIManager::ovee)
      .field("ovee1", &GUIManager::ovee1)
      .readOnly("timerss", &GUIManager::timerss)
      .field("isgameover", &GUIManager::isgameover);
  t.field("JeepButtonCounter", &GUIManager::JeepButtonCounter)
      .field("grageCarsArray", &GUIManager::grageCarsArray)
      .field("selection", &GUIManager::selection)
      .field("playselection", &GUIManager::playselection)
      .field("playlock", &GUIManager::playlock)
      .field("isNext", &GUIManager::isNext)
      .field("nextButton", &GUIManager::nextButton)
      .field("previousButton", &GUIManager::previousButton)
      .field("lock2", &GUIManager::lock2)
      .field("lock3", &GUIManager::lock3)
      .field("lock4", &GUIManager::lock4)
      .field("lock5", &GUIManager::lock5)
      .field("notenoughpoints", &GUIManager::notenoughpoints);
  t.field("youLose", &GUIManager::youLose).field("anim", &GUIManager::anim);

  t.op<&GUIManager::oknetwoking>("oknetwoking")
      .op<&GUIManager::OnHowToPlay>("OnHowToPlay")
      .op<&GUIManager::Rate>("Rate")
      .op<&GUIManager::privacyPolicy>("privacyPolicy")
      .op<&GUIManager::Yes>("Yes")
      .op<&GUIManager::No>("No")
      .op<&GUIManager::OnResume>("OnResume")
      .op<&GUIManager::OnPause>("OnPause")
      .op<&GUIManager::Ontimeinvoke>("Ontimeinvoke")
      .op<&GUIManager::OnMenu>("OnMenu")
      .op<&GUIManager::OnMenuiop>("OnMenuiop");
  t.op<&GUIManager::OnPlay>("OnPlay")
      .op<&GUIManager::selectionbacktomenue>("selectionbacktomenue")
      .op<&GUIManager::levelpannels>("levelpannels")
      .op<&GUIManager::levebackToselection>("levebackToselection")
      .op<&GUIManager::levelIntersitialissues>("levelIntersitialissues")
      .op<&GUIManager::level1>("level1")
      .op<&GUIManager::level2>("level2")
      .op<&GUIManager::level3>("level3")
      .op<&GUIManager::level4>("level4")
      .op<&GUIManager::level5>("level5")
      .op<&GUIManager::level6>("level6")
      .op<&GUIManager::level7>("level7")
      .op<&GUIManager::level8>("level8")
      .op<&GUIManager::level9>("level9")
      .op<&GUIManager::level10>("level10")
      .op<&GUIManager::level11>("level11")
      .op<&GUIManager::level12>("level12")
      .op<&GUIManager::level13>("level13")
      .op<&GUIManager::level14>("level14")
      .op<&GUIManager::level15>("level15")
      .op<&GUIManager::nextlevelpage>("nextlevelpage")
      .op<&GUIManager::previouslevelpage>("previouslevelpage")
      .op<&GUIManager::StartLevel>("StartLevel")
      .op<&GUIManager::StartLevel1>("StartLevel1")
      .op<&GUIManager::StartLevel11>("StartLevel11");
  // The first of these schedules the second, which does the scoring, the saving and the change to
  // the level-complete state.
  t.op<&GUIManager::levelcomplwtwspeeb>("levelcomplwtwspeeb")
      .op<&GUIManager::levelcomplwtwspeebss>("levelcomplwtwspeebss")
      .op<&GUIManager::NextLevelplay>("NextLevelplay")
      .op<&GUIManager::Scoreads>("Scoreads");
  t.op<&GUIManager::Gameover>("Gameover")
      .op<&GUIManager::overrring>("overrring")
      .op<&GUIManager::RewardedVideo>("RewardedVideo")
      .op<&GUIManager::contin>("contin")
      .op<&GUIManager::cint>("cint")
      .op<&GUIManager::OnRestart>("OnRestart")
      .op<&GUIManager::OnRestarttime>("OnRestarttime");
  t.op<&GUIManager::Next>("Next")
      .op<&GUIManager::Previous>("Previous")
      .op<&GUIManager::jeep2lock>("jeep2lock")
      .op<&GUIManager::jeep3lock>("jeep3lock")
      .op<&GUIManager::jeep4lock>("jeep4lock")
      .op<&GUIManager::jeep5lock>("jeep5lock")
      .op<&GUIManager::ok>("ok")
      .op<&GUIManager::delayfcu>("delayfcu");
}

// Without a GameManager the state reads as MENU, so callers need no null check of their own.
MainStates GUIManager::state() const {
  GameManager* gm = GameManager::Instance(app());
  return gm ? gm->mainstate : MainStates::MENU;
}

// Without a GameManager the change is dropped silently, and state() goes on answering MENU.
void GUIManager::setState(MainStates s) {
  if (GameManager* gm = GameManager::Instance(app())) gm->mainstate = s;
}

void GUIManager::onCreate() {
  // Completing a level leaves this index at the finish cameras' value, 5, so a new GUIManager puts
  // it back to 0.
  if (Changecam* cams = Changecam::Instance(app())) cams->camIndex = 0;
  platform::registerInstance(*this);
  // Registered as the race flow too, so car code can ask about the finish through RaceFlow::of()
  // without depending on GUIManager.
  RaceFlow::registerFlow(*this, *this);
  // The window host compares this setting with the last one after each frame and switches SDL's
  // screen saver when it changes.
  device().setScreenSleep(platform::ScreenSleep::Never);
}

void GUIManager::onStart() {
  timerss = 3.0f;
  startUpPanelChoice();
  adverts().showBanner();
  // The run score is reached through the application, not held in this component, so it is cleared
  // explicitly; completion adds its bonus to whatever is there.
  StaticClass::Score(app()) = 0.0f;
  setTimeScale(1.0f);
  // Stores the level as the panel choice left it; a change made by the steps below would not be in
  // this value.
  store(prefs(), keys::kLevel, levels);
  startUpRestart();
  startUpLevelLocks();
  startUpJeepLocks();
  startUpSelectedJeep();
  schedule("delayfcu", 1.0f);
}

// Each step tests its own condition; a state changed by an earlier step is seen by the later
// ones, so a new panel shows in the frame of the change.
void GUIManager::onFrame() {
  // The order of these calls is part of the behaviour: a step moved above the one that changes the
  // state it tests would react a frame later.
  gameOverSplashStep();
  levelPanelSplashStep();
  levelPageToggleStep();
  startCountdownTextStep();
  startCountdownStep();
  totalPointsLabelsStep();
  raceClockStep();
  garageDisplayStep();
  backKeyStep();
  panelSwitchingStep();
}

}  // namespace game
