// The jeep program built for node: the headless automation console of the same game. The game
// itself plays in the web page (jeep_page); this build has no window.

#include "app/CommandLine.h"
#include "app/Program.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedCommandLine parsed = app::parseCommandLine(args, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  const app::Options& options = *parsed.options;
  switch (options.mode) {
    case app::RunMode::Console:
      return app::runConsoleMode(options, std::cin, std::cout, std::cerr);
    case app::RunMode::Script:
      return app::runScriptMode(options, std::cout, std::cerr);
    case app::RunMode::Window:
      return app::explainMissingWindow(std::cerr,
                                       "this build is the console; the game plays in its web page");
  }
  return 0;
}
