#include "platform/services/Device.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <string>

extern char** environ;

namespace platform {

bool Device::isSafeLink(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.size() > 2048 || url.substr(0, kScheme.size()) != kScheme)
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  // The host must not be empty ("https:///x").
  return url[kScheme.size()] != '/';
}

bool Device::openLink(std::string_view url) {
  if (!isSafeLink(url)) {
    log_.error("refused to open link \"" + std::string(url) + "\": only https:// addresses");
    return false;
  }
  events_.record({{"kind", "link"}, {"url", url}});
  if (!launchLinks_) return true;
  return launch(std::string(url));
}

#ifdef __EMSCRIPTEN__
// In a page: a new tab that cannot reach back into the game's page.
// clang-format off
EM_JS(void, openInNewTab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });
// clang-format on

bool Device::launch(const std::string& address) {
  openInNewTab(address.c_str());
  return true;
}

void Device::reapOpeners() {}
#else
bool Device::launch(const std::string& address) {
  // The address is one argument of the opener; nothing is interpreted by a shell.
  std::string program(opener_);
  std::string argument(address);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    log_.error("could not start " + opener_ + " for " + address);
    return false;
  }
  openers_.push_back(pid);
  return true;
}

void Device::reapOpeners() {
  std::erase_if(openers_, [](int pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    return done == pid || done < 0;  // ended, or not ours to wait for any more
  });
}
#endif

void Device::quit() {
  events_.record({{"kind", "quit"}});
  quitRequested_ = true;
}

}  // namespace platform
