// The jeep program: the window, or the headless automation console.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/window/WindowProgram.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

int runWindow(const app::Options& options) {
  return app::runWindowMode(options, std::cerr);
}

int runScript(const app::Options& options) {
  return app::runScriptInWindow(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedCommandLine parsed = app::parseCommandLine(args, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  const app::Options& options = *parsed.options;
  // A driver that stops reading must end the console cleanly (saving), not kill it.
  if (options.mode != app::RunMode::Window) std::signal(SIGPIPE, SIG_IGN);
  switch (options.mode) {
    case app::RunMode::Console:
      return app::runConsoleMode(options, std::cin, std::cout, std::cerr);
    case app::RunMode::Script:
      return runScript(options);
    case app::RunMode::Window:
      return runWindow(options);
  }
  return 0;
}
