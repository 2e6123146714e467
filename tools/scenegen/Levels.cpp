// The fifteen level layouts: each a course on its own terrain, with what ends it, what waits
// beside it and what stands around.

#include "Levels.h"

#include "Course.h"
#include "LevelPlot.h"
#include "Paths.h"
#include "World.h"

namespace scenegen {

namespace {

// Every builder draws on the same plot, with its random stream and its list of taken spots, so the
// order of the calls shapes the layout: moving one can shift what later ones place. The level
// starts inactive.
BuiltLevel buildLevel(const LevelDesign& design) {
  const Course course = layCourse(design);
  LevelPlot plot(design, course);
  Node level("Level" + std::to_string(design.number));
  level.active(false);
  level.add(terrainNode(plot)).add(roadNode(plot)).add(routeNode(plot)).add(playerStart(plot));
  for (const json& goal : goalNodes(plot)) level.add(goal);
  level.add(saveZoneNodes(plot))
      .add(boostNodes(plot))
      .add(hazardNodes(plot))
      .add(sceneryNodes(plot))
      .add(surfaceNodes(plot));
  // Read last, once the builders have filled in the plot's targets and hazard count.
  return {&design,         level.doc(),           plot.pointerTargets,
          course.length(), course.terrain().size, plot.hazards};
}

}  // namespace

const std::vector<BuiltLevel>& builtLevels() {
  static const std::vector<BuiltLevel> built = [] {
    std::vector<BuiltLevel> out;
    // By reference, because buildLevel keeps the design's address; a copy would leave it dangling.
    for (const LevelDesign& d : levelDesigns()) out.push_back(buildLevel(d));
    return out;
  }();
  return built;
}

const std::vector<std::string>& pointerTargets(int level) {
  // Level 1 is index 0; a level outside 1 to 15 makes at() throw.
  return builtLevels().at(static_cast<size_t>(level - 1)).pointerTargets;
}

json levels() {
  Node root(paths::kLevelsRoot);
  for (const BuiltLevel& level : builtLevels()) root.add(level.layout);
  return root;
}

}  // namespace scenegen
