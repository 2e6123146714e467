// The README's table of the levels, printed from the layouts themselves.

#include "Levels.h"

#include "flow/LevelTimeLimits.h"

#include <cmath>
#include <sstream>

namespace scenegen {

namespace {

// Fixed notation makes the precision count decimals, not significant digits: 1500 m comes out as
// 1.50 km.
std::string kilometres(float metres) {
  std::ostringstream out;
  out.precision(2);
  out << std::fixed << metres / 1000.0f << " km";
  return out.str();
}

std::string metres(float m) {
  std::ostringstream out;
  out.precision(1);
  out << std::fixed << m;
  return out.str();
}

// Expects whole, non-negative seconds. Seconds are padded to two digits and minutes are not, so
// 125 gives 2:05.
std::string clock(int seconds) {
  std::ostringstream out;
  out << seconds / 60 << ':' << (seconds % 60 < 10 ? "0" : "") << seconds % 60;
  return out.str();
}

// Levels of another kind get a dash. Rounding instead of truncating keeps a float product just
// under a whole number from losing one per cent.
std::string pace(const LevelDesign& d) {
  if (d.kind != LevelKind::Race) return "–";
  std::ostringstream out;
  out << std::lround(d.pace * 100.0f) << " %";
  return out.str();
}

}  // namespace

std::string levelsTable() {
  std::ostringstream out;
  out << "| Level | Kind | Route | Terrain | Hazards | Time limit | Opponents' pace |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (const BuiltLevel& level : builtLevels()) {
    const LevelDesign& d = *level.design;
    // Design numbers start at 1 and the limits at index 0, so level 1 reads kTimeLimits[0].
    out << "| " << d.number << " | " << kindName(d.kind) << " | " << kilometres(level.routeLength)
        << " | " << std::lround(level.terrainSize) << " m, hills to " << std::lround(d.maxHeight)
        << " m | " << level.hazards << " + fall, " << metres(d.hazardGap) << " m off the road | "
        << clock(static_cast<int>(game::kTimeLimits[static_cast<size_t>(d.number - 1)])) << " | "
        << pace(d) << " |\n";
  }
  return out.str();
}

}  // namespace scenegen
