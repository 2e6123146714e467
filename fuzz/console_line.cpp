// The console's line handler on the real game: each line of the input is one console line, in a
// session of its own. One application serves every input (its start parses every scene file, a
// tenth of a second); each input begins on a freshly built loading scene.

#include "FuzzScratch.h"

#include "app/GameTypes.h"
#include "app/console/ConsoleSession.h"
#include "app/console/HeadlessHost.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Frames cost time, not coverage: an input may run only so many, fewer than the loading screen
// takes to open the game scene by itself (4 s of game time at 60 fps).
constexpr int kFrameBudget = 240;

class BudgetedHost : public app::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void startInput() {
    frames_ = 0;
    std::string error;
    if (!app().loadNow("0", error)) throw std::runtime_error("no loading scene: " + error);
  }
  void runFrame(double dt) override {
    if (++frames_ > kFrameBudget) throw std::runtime_error("out of frames for this input");
    HeadlessHost::runFrame(dt);
  }

 private:
  int frames_ = 0;
};

// Every line gets one reply line: a JSON object that says whether it was done.
void checkReply(const std::string& reply) {
  const auto parsed = nlohmann::json::parse(reply, nullptr, false);
  if (reply.find('\n') == std::string::npos && parsed.is_object() && parsed.contains("ok") &&
      parsed["ok"].is_boolean())
    return;
  std::fprintf(stderr, "console_line: a reply that is no reply line: %s\n", reply.c_str());
  std::abort();
}

platform::AppConfig config() {
  platform::AppConfig c;
  c.dataDir = fuzzing::scratchDir() / "data";
  c.assetsDir = JEEP_SOURCE_ASSETS;
  c.physics = false;
  c.echoLog = false;
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::scratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static BudgetedHost host(config(), app::gameModule());
  host.startInput();
  app::ConsoleSession session(host);
  std::string_view rest = fuzzing::asText(data, size);
  while (!rest.empty() && !session.finished()) {
    const size_t end = rest.find('\n');
    checkReply(session.handle(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return 0;
}
