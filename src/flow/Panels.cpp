// GUIManager: panel switching, the back key and the buttons of the menu, pause, quit prompt
// and how-to-play screens.

#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "flow/LinkSettings.h"
#include "platform/core/Log.h"
#include "platform/runtime/Input.h"
#include "platform/services/Adverts.h"
#include "platform/services/Device.h"
#include "world/Changecam.h"

#include <array>

namespace game {

namespace {
// Camera index for which the camera switcher leaves every camera alone.
constexpr int32_t kCamerasUntouched = 112;
}  // namespace

// Compares addresses, not the objects referred to: the argument must be one of these eight members
// itself. A copy of the reference would match none and hide all the panels.
void GUIManager::showOnly(const ObjectRef& panel) {
  const std::array<const ObjectRef*, 8> panels = {&gameHUDObj,   &mainMenuObj, &levelsObj,
                                                  &pauseObj,     &gameOverObj, &levelCompleteObj,
                                                  &howToPlayObj, &quitObj};
  for (const ObjectRef* p : panels) setActive(*p, p == &panel);
}

// hideBB is true while the race has the banner hidden, so the banner is requested once on leaving
// the race and not again by the next panel.
void GUIManager::showBannerIfHidden() {
  if (!hideBB) return;
  hideBB = false;
  adverts().showBanner();
}

// A panel is set up once, by the first switching after its state is entered: each check holds
// only while the state's own panel is not active.
void GUIManager::panelSwitchingStep() {
  const MainStates s = state();
  // An empty panel reference never matches, so a state without its panel is skipped and its set-up
  // does not repeat every frame.
  const auto needs = [&](MainStates which, const ObjectRef& panel) {
    const auto* o = panel.get();
    return s == which && o && !o->activeSelf();
  };
  if (needs(MainStates::GAME, gameHUDObj)) {
    // Entering the race screen also lifts a freeze left by the screen before it.
    setTimeScale(1.0f);
    if (!hideBB) {
      hideBB = true;
      adverts().hideBanner();
    }
    showOnly(gameHUDObj);
  } else if (needs(MainStates::MENU, mainMenuObj)) {
    showBannerIfHidden();
    log().info("main menu");
    showOnly(mainMenuObj);
  } else if (needs(MainStates::LEVELS, levelsObj)) {
    showOnly(levelsObj);
  } else if (needs(MainStates::PAUSE, pauseObj)) {
    showBannerIfHidden();
    showOnly(pauseObj);
  } else if (needs(MainStates::GAMEOVER, gameOverObj)) {
    showBannerIfHidden();
    showOnly(gameOverObj);
  } else if (needs(MainStates::LEVELCOMPLETE, levelCompleteObj)) {
    adverts().showBanner();
    showOnly(levelCompleteObj);
    adverts().showVideo();
  } else if (needs(MainStates::HOWTOPLAY, howToPlayObj)) {
    showOnly(howToPlayObj);
  } else if (needs(MainStates::QUIT, quitObj)) {
    showOnly(quitObj);
    log().info("quit prompt");
  }
}

// At most one row applies per frame.
void GUIManager::backKeyStep() {
  if (!input().backKeyDown()) return;
  switch (state()) {
    case MainStates::MENU:
      setState(MainStates::QUIT);
      break;
    case MainStates::QUIT:
      setState(MainStates::MENU);
      break;
    case MainStates::PAUSE:
      setState(MainStates::GAME);
      OnResume();
      break;
    case MainStates::GAME:
      setState(MainStates::PAUSE);
      OnPause();
      break;
    case MainStates::LEVELS:
    case MainStates::HOWTOPLAY:
      setState(MainStates::MENU);
      break;
    // The back key does nothing on these two screens; they are left through their buttons.
    case MainStates::GAMEOVER:
    case MainStates::LEVELCOMPLETE:
      break;
  }
}

void GUIManager::oknetwoking() {
  setActive(internetnotworking, false);
}

void GUIManager::OnHowToPlay() {
  setState(MainStates::HOWTOPLAY);
  adverts().showInterstitial();
}

void GUIManager::Rate() {
  device().openLink(links::kStorePage);
}
void GUIManager::privacyPolicy() {
  device().openLink(links::kPrivacyPolicy);
}
void GUIManager::Yes() {
  device().quit();
}
void GUIManager::No() {
  setState(MainStates::MENU);
}

void GUIManager::OnResume() {
  // A resume can come before the pause's freeze has run; without this the race would stop again
  // right after the time scale is restored.
  withdrawFreezes();
  setTimeScale(1.0f);
  setState(MainStates::GAME);
  setSoundState(app(), 1);
}

void GUIManager::OnPause() {
  setSoundState(app(), 0);
  setState(MainStates::PAUSE);
  adverts().showVideo();
  log().info("paused");
  freezeNextFrame();
}

// Each scheduled call is counted, and Ontimeinvoke counts it off again when it arrives.
void GUIManager::freezeNextFrame() {
  ++freezesScheduled_;
  schedule("Ontimeinvoke", 0.0f);
}

// The scheduled calls still arrive, so they are marked to be ignored. After a pause and a quick
// resume both counters are 1, and the call brings them to 0 without freezing. With a second pause
// before that call, 2 are scheduled and 1 is withdrawn: the first call is ignored and the second
// freezes.
void GUIManager::withdrawFreezes() {
  freezesWithdrawn_ = freezesScheduled_;
}

void GUIManager::Ontimeinvoke() {
  if (freezesScheduled_ > 0) --freezesScheduled_;
  // Withdrawn calls are used up first, since they were scheduled before any freeze that still
  // counts.
  if (freezesWithdrawn_ > 0) {
    --freezesWithdrawn_;
    return;
  }
  setTimeScale(0.0f);
}

void GUIManager::OnMenu() {
  withdrawFreezes();
  // Keeps the camera switcher from acting on the cameras while the menu camera is turned on.
  if (Changecam* cams = Changecam::Instance(app())) cams->camIndex = kCamerasUntouched;
  setActive(mainmenuecam, true);
  setActive(gameHUDObj, false);
  setActive(gameOverObj, false);
  setActive(levelCompleteObj, false);
  setActive(pauseObj, false);
  setState(MainStates::MENU);
  setTimeScale(1.0f);
  // The loading screen covers the wait until OnMenuiop reloads the scene.
  setActive(isloading, true);
  log().info("back to the menu");
  schedule("OnMenuiop", 4.0f);
}

void GUIManager::OnMenuiop() {
  // Must be cleared before the reload: startUpPanelChoice reads it and would open the level panel
  // instead of the main menu.
  islevelselection(app()) = false;
  setActive(gameHUDObj, false);
  setActive(gameOverObj, false);
  setActive(levelCompleteObj, false);
  setActive(pauseObj, false);
  setTimeScale(1.0f);
  setActive(isloading, false);
  requestLoad("GameScene");
}

}  // namespace game
