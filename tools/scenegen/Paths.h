/*
 * Gives the names by which generated parts of the scene refer to one another, as slash-separated
 * paths from a root object. The strings are not checked against the hierarchy here, so renaming or
 * moving an object means changing its path as well. Most paths are written out in full, so a
 * changed parent must be changed in each of its children too.
 */
#pragma once
// Hierarchy paths that the generated scene wires together.

#include <string>

namespace scenegen::paths {

inline const std::string kGUIManager = "Managers/GUIManager";
inline const std::string kSoundManager = "Managers/SoundManager";
inline const std::string kCameraSwitcher = "Managers/CameraSwitcher";
inline const std::string kGameManager = "Managers/GameManager";
inline const std::string kScoreManager = "Managers/ScoreManager";

inline const std::string kCanvas = "Canvas";
inline const std::string kMainMenu = "Canvas/MainMenu";
inline const std::string kHud = "Canvas/GameHUD";
inline const std::string kLevels = "Canvas/Levels";
// The garage's interface, nested in the levels screen; the jeep models stand elsewhere, under
// kGarageModels.
inline const std::string kGarage = "Canvas/Levels/Garage";
inline const std::string kLevelPanel = "Canvas/Levels/LevelPanel";
inline const std::string kPause = "Canvas/Pause";
inline const std::string kGameOver = "Canvas/GameOver";
inline const std::string kLevelComplete = "Canvas/LevelComplete";
inline const std::string kHowToPlay = "Canvas/HowToPlay";
inline const std::string kQuit = "Canvas/Quit";
inline const std::string kBackdrop = "Canvas/Backdrop";
inline const std::string kSplash = "Canvas/Splash";
inline const std::string kLoading = "Canvas/Loading";
inline const std::string kNoNetwork = "Canvas/NoNetwork";

inline const std::string kPlayer = "Cars/PlayerCar";
inline const std::string kOpponent1 = "Cars/Opponent1";
inline const std::string kOpponent2 = "Cars/Opponent2";
inline const std::string kGamePlay = "GamePlay";
inline const std::string kPointer = "GamePlay/Pointer";
inline const std::string kMenuCamera = "Cameras/MenuCamera";
inline const std::string kChaseCamera = "Cameras/ChaseCamera";
inline const std::string kHoodCamera = "Cameras/HoodCamera";
inline const std::string kGarageModels = "Garage/Turntable";
// The root of the level layouts in the world, not to be confused with kLevels, the screen on the
// canvas.
inline const std::string kLevelsRoot = "Levels";

// Numbers count from 1 without padding, as the layouts are named: level(3) is Levels/Level3.
inline std::string level(int n) {
  return kLevelsRoot + "/Level" + std::to_string(n);
}
inline std::string finishCamera(int n) {
  return "Cameras/FinishCamera" + std::to_string(n);
}

}  // namespace scenegen::paths
