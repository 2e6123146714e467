// The manager objects and how they are wired to the rest of the scene.

#include "Paths.h"
#include "Ui.h"
#include "World.h"

namespace scenegen {

namespace {

// Builds prefix + number + suffix for each number from first to last, both included. With "/Jeep",
// 2, 5 and "/Race" it gives four entries, /Jeep2/Race to /Jeep5/Race; it gives an empty array when
// first is above last.
json list(const std::string& prefix, int first, int last, const std::string& suffix = "") {
  json out = json::array();
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

json guiFields() {
  using namespace paths;
  // Most values are paths into the scene, so renaming an object means changing its path too. The
  // levelsArrayo entries have to match the names buildLevel gives the levels: "Level" and the
  // number, under kLevelsRoot.
  json f = {
      {"mainMenuObj", kMainMenu},
      {"gameHUDObj", kHud},
      {"levelsObj", kLevels},
      {"pauseObj", kPause},
      {"gameOverObj", kGameOver},
      {"levelCompleteObj", kLevelComplete},
      {"howToPlayObj", kHowToPlay},
      {"quitObj", kQuit},
      {"levelpannel", kLevelPanel},
      {"jeepmenu", kGarage},
      {"mainmenuecam", kMenuCamera},
      {"internetnotworking", kNoNetwork},
      {"isloading", kLoading},
      {"levelsArrayo", list(kLevelsRoot + "/Level", 1, 15)},
      {"level1to8", kLevelPanel + "/Page1"},
      {"level9t015", kLevelPanel + "/Page2"},
      {"GamePlayObjects", kGamePlay},
      {"opponentcars", json::array({kOpponent1, kOpponent2})},
      {"timer", kHud + "/Timer"},
      {"pannell", kBackdrop},
      {"starttime", kHud + "/StartTime"},
      {"allcames", json::array({kChaseCamera, kHoodCamera, kMenuCamera})},
      {"camcomplete", finishCamera(1)},
      {"camcomplete2", finishCamera(2)},
      {"camcomplete3", finishCamera(3)},
      {"camcomplete4", finishCamera(4)},
      {"camcomplete5", finishCamera(5)},
      {"finishTime", kLevelComplete + "/Time"},
      {"bestTime", kLevelComplete + "/BestTime"},
      {"bestTimeCaption", kLevelComplete + "/BestTimeCaption"},
      {"LostSPlash", kSplash},
      {"LostSPlashTime", kSplash + "/Count"},
      {"grageCarsArray", list(kGarageModels + "/Jeep", 1, 5)},
      {"selection", list(kGarage + "/Selection/Jeep", 1, 5)},
      {"playselection", list(kGarage + "/PlaySelection/Jeep", 1, 5)},
      {"nextButton", kGarage + "/Next"},
      {"previousButton", kGarage + "/Previous"},
      {"notenoughpoints", kGarage + "/NotEnoughPoints"},
      {"youLose", kGameOver + "/YouLose"},
      {"anim", kHud + "/Boost"},
  };
  // A sixth entry, at index 5, behind the five jeeps that list() put at 0 to 4.
  f["playselection"].push_back(kGarage + "/PlaySelection/Spare");
  // Starts at the second jeep, so index 0 here is Jeep2, while in playselection Jeep2 is at index
  // 1.
  f["playlock"] = list(kGarage + "/PlaySelection/Jeep", 2, 5, "/Race");
  // Adds the keys lock2 to lock5; the first jeep gets no lock entry.
  for (int k = 2; k <= 5; ++k)
    f["lock" + std::to_string(k)] = kGarage + "/PlaySelection/Jeep" + std::to_string(k) + "/Lock";
  // Levels 2 to 8 have their locks on Page1 and 9 to 15 on Page2, so level9lock points to
  // /Page2/Level9/Lock. Level 1 gets no lock entry.
  for (int n = 2; n <= 15; ++n) {
    const std::string page = n <= 8 ? "/Page1" : "/Page2";
    f["level" + std::to_string(n) + "lock"] =
        kLevelPanel + page + "/Level" + std::to_string(n) + "/Lock";
  }
  return f;
}

// s1 and c1 run in the same order, a source and its clip name at each index, so an entry added or
// moved in one has to be added or moved in the other.
json soundFields() {
  // s1: 0 music (only the music switch mutes it), 1 engine, 2 the race start, 3 tyres,
  // 4 checkpoint chime.
  return {{"s1", json::array({"Managers/SoundManager/Music", paths::kPlayer + "/Engine",
                              "Managers/SoundManager/StartSound", paths::kPlayer + "/Tyres",
                              "Managers/SoundManager/Chime"})},
          {"soundOffButton", paths::kMainMenu + "/Sound/SoundOff"},
          {"musciOffButton", paths::kMainMenu + "/Music/MusicOff"},
          {"c1", json::array({"music", "engine", "start", "tyres", "chime"})}};
}

// An object holding just an AudioSource. Its name becomes the last part of the path by which
// soundFields finds it.
Node source(const std::string& name, const std::string& clip, bool loop, bool playOnAwake) {
  Node n(name);
  n.with("AudioSource", {{"clip", clip}, {"loop", loop}, {"playOnAwake", playOnAwake}});
  return n;
}

}  // namespace

json managers() {
  Node m("Managers");
  m.add(Node("GameManager").with("GameManager"));
  m.add(Node("GUIManager").with("GUIManager", guiFields()));
  m.add(Node("ScoreManager")
            .with("ScoreManager", {{"DisScore", paths::kHud + "/Score"},
                                   {"Score", paths::kLevelComplete + "/Score"},
                                   {"Bestscore", paths::kLevelComplete + "/Best"},
                                   {"Bestscore1", paths::kMainMenu + "/Points/Total"},
                                   {"totalslevel", paths::kGarage + "/Points/Total"}}));
  // The names of these children and of their parents spell out the paths in soundFields. The
  // engine and tyre sources belong to the player and are not made here.
  m.add(Node("SoundManager")
            .with("SoundManager", soundFields())
            .add(source("Music", "music", true, true))
            .add(source("StartSound", "start", false, false))
            .add(source("Chime", "chime", false, false)));
  // The finish cameras are offset by two: cam3 is finishCamera(1) and cam7 is finishCamera(5). The
  // chase and hood cameras come in the same order in OffectTypes, in cam1 and cam2, and in the
  // GUI's allcames.
  m.add(Node("CameraSwitcher")
            .with("Changecam",
                  {{"OffectTypes", json::array({paths::kChaseCamera, paths::kHoodCamera})},
                   {"cam1", paths::kChaseCamera},
                   {"cam2", paths::kHoodCamera},
                   {"cam3", paths::finishCamera(1)},
                   {"cam4", paths::finishCamera(2)},
                   {"cam5", paths::finishCamera(3)},
                   {"cam6", paths::finishCamera(4)},
                   {"cam7", paths::finishCamera(5)},
                   {"playerCar", paths::kPlayer},
                   {"Player", paths::kPlayer}}));
  m.add(Node("AdvertTests").with("Test"));
  return m;
}

}  // namespace scenegen
