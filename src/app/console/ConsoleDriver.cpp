/*
 * Feeds bounded lines to one session kept for the whole run; its finished flag is tested before
 * each read, so `quit` never waits for more input.
 */
#include "app/console/ConsoleDriver.h"

#include "app/console/ConsoleSession.h"
#include "app/console/LineLimits.h"

#include <string>

namespace app {

int runConsole(AppHost& host, std::istream& in, std::ostream& out) {
  ConsoleSession session(host);
  std::string line;
  while (!session.finished() && readBoundedLine(in, line)) {
    out << session.handle(line) << '\n';
    out.flush();
    if (!out) break;  // nobody reads the replies any more
  }
  return 0;
}

}  // namespace app
