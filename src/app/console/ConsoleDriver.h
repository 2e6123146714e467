#pragma once
// The console's loop: one reply line per input line, flushed at once, until the end of the
// input or `quit`. Nothing else is written to `out`.

#include "app/console/AppHost.h"

#include <istream>
#include <ostream>

namespace app {

// Returns the exit status (0).
int runConsole(AppHost& host, std::istream& in, std::ostream& out);

}  // namespace app
