#pragma once
// The screen and flow controller of the game scene: the eight panels of the main states, the
// back key, level selection and launch, the race clock, level completion, game over with
// continue and restart, and the garage. One file per concern implements it:
//   GUIManager.cpp  creation, start-up and the per-frame sequence
//   Panels.cpp      panel switching, back key and the panel buttons
//   Levels.cpp      level panel, splash into it, level buttons and the race set-up
//   RaceClock.cpp   start countdown and race clock
//   Completion.cpp  the two stages of a level completion
//   FinishTimes.cpp the finish and best times on the level-complete panel
//   GameOver.cpp    lost run, continue and restart
//   Garage.cpp      browsing and buying jeeps
// The track's triggers and the cars see it only as a RaceFlow.

#include "flow/MainStates.h"
#include "platform/animation/Animator.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/ui/TextLabel.h"
#include "track/RaceFlow.h"

#include <vector>

namespace game {

using platform::CompRef;
using platform::ObjectRef;
using platform::TextLabel;
using ObjectList = std::vector<ObjectRef>;

class GUIManager : public platform::Component, public RaceFlow {
 public:
  static void describe(platform::Registry& r, int order);
  static GUIManager* Instance(platform::Application& app) {
    return platform::instanceOf<GUIManager>(app);
  }
  // Class-wide: the next start-up of the game scene opens the level panel.
  static bool& islevelselection(platform::Application& app);

  // Panels and screens
  ObjectRef mainMenuObj, gameHUDObj, levelsObj, pauseObj, gameOverObj, levelCompleteObj,
      howToPlayObj, quitObj;
  ObjectRef levelpannel, jeepmenu, mainmenuecam, internetnotworking, isloading;
  bool hideBB = false;

  // Level selection and launch
  int32_t levels = 1;
  ObjectRef level2lock, level3lock, level4lock, level5lock, level6lock, level7lock, level8lock,
      level9lock, level10lock, level11lock, level12lock, level13lock, level14lock, level15lock;
  ObjectList levelsArrayo;
  ObjectRef level1to8, level9t015, GamePlayObjects;
  ObjectList opponentcars;

  // Race clock and start countdown
  CompRef<TextLabel> timer;
  float time = 0.0f;
  ObjectRef pannell;
  float Starttime = 3.0f;
  CompRef<TextLabel> starttime;

  // Level completion
  bool iscomplete = true;
  bool iscompletetest = false;
  ObjectList allcames;
  ObjectRef camcomplete, camcomplete2, camcomplete3, camcomplete4, camcomplete5;
  // The finish time and the level's best on the level-complete panel; the caption marks a new best.
  CompRef<TextLabel> finishTime, bestTime, bestTimeCaption;

  // Game over, continue and restart
  ObjectRef LostSPlash;
  CompRef<TextLabel> LostSPlashTime;
  bool ovee = false;
  bool ovee1 = false;
  bool isgameover = true;

  // Garage
  int32_t JeepButtonCounter = 1;
  ObjectList grageCarsArray, selection, playselection, playlock;
  bool isNext = false;
  ObjectRef nextButton, previousButton;
  ObjectRef lock2, lock3, lock4, lock5;
  ObjectRef notenoughpoints;

  // Race triggers
  CompRef<TextLabel> youLose;
  CompRef<platform::Animator> anim;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  // Panel buttons
  void oknetwoking();
  void OnHowToPlay();
  void Rate();
  void privacyPolicy();
  void Yes();
  void No();
  void OnResume();
  void OnPause();
  void Ontimeinvoke();
  void OnMenu();
  void OnMenuiop();

  // Level panel and launch
  void OnPlay();
  void selectionbacktomenue();
  void levelpannels();
  void levebackToselection();
  void levelIntersitialissues();
  void level1() { chooseLevel(1); }
  void level2() { chooseLevel(2); }
  void level3() { chooseLevel(3); }
  void level4() { chooseLevel(4); }
  void level5() { chooseLevel(5); }
  void level6() { chooseLevel(6); }
  void level7() { chooseLevel(7); }
  void level8() { chooseLevel(8); }
  void level9() { chooseLevel(9); }
  void level10() { chooseLevel(10); }
  void level11() { chooseLevel(11); }
  void level12() { chooseLevel(12); }
  void level13() { chooseLevel(13); }
  void level14() { chooseLevel(14); }
  void level15() { chooseLevel(15); }
  // The page arrows of the level panel: the page follows `levels`, so they move it.
  void nextlevelpage();
  void previouslevelpage();
  void StartLevel();
  void StartLevel1();
  void StartLevel11();

  // Completion
  void levelcomplwtwspeeb();
  void levelcomplwtwspeebss();
  void NextLevelplay();
  void Scoreads();

  // Game over, continue and restart
  void Gameover();
  void overrring();
  void RewardedVideo();
  void contin();
  void cint();
  void OnRestart();
  void OnRestarttime();

  // Garage
  void Next();
  void Previous();
  void jeep2lock() { buyJeep(2); }
  void jeep3lock() { buyJeep(3); }
  void jeep4lock() { buyJeep(4); }
  void jeep5lock() { buyJeep(5); }
  void ok();
  void delayfcu();

  // Race time used so far in this level: its time limit less what the clock has left.
  float elapsedSeconds() const;

  // The lock overlay of level n (2..15), or an empty reference.
  ObjectRef levelLock(int32_t n) const;

  // What the track and the cars see of the flow.
  void completeLevel() override { levelcomplwtwspeeb(); }
  void loseRun(LossCause cause) override;
  int32_t raceLevel() const override { return levels; }
  int32_t selectedJeep() const override { return JeepButtonCounter; }
  bool finishingLevel() const override { return iscompletetest; }
  platform::Animator* boostDisplay() const override { return anim.get(); }

 private:
  // Start-up and per-frame steps, in the files of their concerns.
  void startUpPanelChoice();
  void startUpRestart();
  void startUpLevelLocks();
  void startUpJeepLocks();
  void startUpSelectedJeep();
  void gameOverSplashStep();
  void levelPanelSplashStep();
  void levelPageToggleStep();
  void startCountdownTextStep();
  void startCountdownStep();
  void totalPointsLabelsStep();
  void raceClockStep();
  void garageDisplayStep();
  void backKeyStep();
  void panelSwitchingStep();
  void showFinishTimes();

  void chooseLevel(int32_t n);
  void buyJeep(int32_t k);
  // Jeep 1 is free; the others are owned up to the stored unlock level. Only owned jeeps race.
  bool ownsJeep(int32_t jeep) const;
  int32_t bestOwnedJeep() const;
  void showOnly(const ObjectRef& panel);
  void showBannerIfHidden();
  // The freeze of a pause, a loss or a completion comes a frame later; a button that leaves
  // that screen in between (resume, continue, restart, menu) withdraws it, or the game would
  // stay frozen under what the button started.
  void freezeNextFrame();
  void withdrawFreezes();
  MainStates state() const;
  void setState(MainStates s);

  float timerss = 0.0f;
  bool completionStarted_ = false;
  float finishSeconds_ = 0.0f;  // elapsed when the finish was reached
  int32_t freezesScheduled_ = 0;
  int32_t freezesWithdrawn_ = 0;
};

}  // namespace game
