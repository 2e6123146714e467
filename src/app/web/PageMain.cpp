// The game in a web page: opens the canvas's WebGL 2 context through SDL, starts the same game
// as the desktop window's on the packed scenes, with the saves in the page's IndexedDB, and runs
// it one frame per animation frame. page/page.js talks to it through the functions below.

#include "app/GameTypes.h"
#include "app/Program.h"
#include "app/web/IndexedDbFlush.h"
#include "app/web/PageGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

namespace {

using app::PageGame;

constexpr const char* kAssets = "/assets";  // packed into game.data
constexpr const char* kData = "/data";      // IDBFS, mounted by page/storage.js

// clang-format off
EM_JS(void, announce, (PageGame * game), { jeepPage.ready(game); });
EM_JS(void, failToStart, (const char* why), { jeepPage.fail(UTF8ToString(why)); });
// clang-format on

void runFrame(void* game) {
  static_cast<PageGame*>(game)->step();
}

std::unique_ptr<app::WindowHost> startHost(std::string& why) {
  double cssWidth = 1280.0, cssHeight = 720.0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  platform::shell::WindowSetup setup;
  setup.size = {static_cast<int>(cssWidth), static_cast<int>(cssHeight)};
  setup.highDpi = false;  // the page sets the canvas's pixels
  auto window = platform::shell::Window::open(setup, why);
  if (!window) return nullptr;
  app::Options options;
  options.assetsDir = kAssets;
  options.dataDir = kData;
  platform::AppConfig config = app::appConfig(options);
  config.launchLinks = true;
  config.storageFlush = std::make_shared<app::IndexedDbFlush>();
  try {
    return std::make_unique<app::WindowHost>(std::move(window), std::move(config),
                                             app::gameModule(), true);
  } catch (const platform::SceneLoadFailed& failure) {
    why = "the game's scenes cannot be loaded";
    if (!failure.errors().empty()) why += ": " + failure.errors().front().describe();
  } catch (const std::exception& e) {
    why = e.what();
  }
  return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* jeep_page_console(PageGame* game, const char* line) {
  return game->console(line).c_str();
}

EMSCRIPTEN_KEEPALIVE const char* jeep_page_controls(PageGame* game) {
  return game->controls().c_str();
}

EMSCRIPTEN_KEEPALIVE void jeep_page_back(PageGame* game) {
  game->back();
}

EMSCRIPTEN_KEEPALIVE void jeep_page_save(PageGame* game) {
  game->saveNow();
}

}  // extern "C"

int main() {
  std::string why;
  auto host = startHost(why);
  if (!host) {
    failToStart(why.c_str());
    return 1;
  }
  // The page's game lives as long as the page.
  auto* game = new PageGame(std::move(host));
  announce(game);
  emscripten_set_main_loop_arg(runFrame, game, 0, false);
  return 0;
}
