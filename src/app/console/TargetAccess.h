#pragma once
// Reading and writing what a console path names. Writes go through the same codecs as scene
// files, with references given as console paths. Both throw ConsoleError.

#include "app/console/ConsolePath.h"

namespace app {

platform::Json readTarget(platform::Application& app, const Target& target);
void writeTarget(platform::Application& app, const Target& target, const platform::Json& value);

}  // namespace app
