#pragma once
// The game in a web page: the same window host as the desktop's (SDL's browser backend draws on
// the page's canvas through WebGL 2), one frame per animation frame, with the console reachable
// from the page's own JavaScript, the browser's back button as the back key, the canvas sized
// to the page and the screen kept awake while the game asks for it. A page cannot quit: the
// quit prompt's Yes ends the loop, saves, and the page thanks the player.

#include "app/console/ConsoleSession.h"
#include "app/window/WindowHost.h"

#include <memory>
#include <string>
#include <string_view>

namespace app {

class PageGame {
 public:
  explicit PageGame(std::unique_ptr<WindowHost> host);

  // One animation frame; false once the game has ended.
  bool step();
  // A console line from the page's JavaScript, and its reply.
  const std::string& console(std::string_view line);
  // The buttons a finger can press now, as JSON (see PageControls.h).
  const std::string& controls();
  void back() { host_->pressBack(); }
  // The page is being hidden or closed: what changed is saved now.
  void saveNow();

 private:
  void fitCanvas();
  void followScreenSleep();
  void finish();

  std::unique_ptr<WindowHost> host_;
  ConsoleSession session_;
  std::string reply_;
  double lastMs_ = 0.0;
  bool awake_ = false;
  bool finished_ = false;
};

}  // namespace app
