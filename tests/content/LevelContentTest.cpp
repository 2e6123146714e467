// The fifteen level layouts of the real game scene: each is a drivable course with a way to end
// it, its triggers where they belong on or off the road, and the pointer's targets in route
// order. Each layout is opened as the race set-up opens it and run a frame, so its road is built.

#include "flow/GUIManager.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/ContactRelay.h"
#include "platform/terrain/PathMesh.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/ParkingSpot.h"
#include "platform/vehicle/SpawnPoint.h"
#include "platform/vehicle/SurfaceMap.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointRoute.h"
#include "support/TestApp.h"
#include "track/BostPopup.h"
#include "track/Checkpointmanager.h"
#include "track/Chkpoindf.h"
#include "track/Enemywoh.h"
#include "track/LookAtTargetController.h"
#include "track/levelcompletee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::SceneObject;
using testing_support::TestApp;

constexpr int kLevels = 15;
constexpr float kComputerDriverSpeed = 15.0f;  // m/s, a computer driver's average with jeep 1

// Drops the height. The world's z ends up in the vector's `y`, which matters wherever the results
// are compared side by side with terrain bounds.
glm::vec2 xz(glm::vec3 p) {
  return {p.x, p.z};
}

// Walks the tree depth first, a parent before its children and the children in their order, so
// results come in scene order and tests may compare them by index. There is no check for activity,
// so inactive objects are collected as well.
template <class T>
void collect(SceneObject& o, std::vector<T*>& out) {
  if (T* c = o.get<T>()) out.push_back(c);
  for (const auto& child : o.children()) collect(*child, out);
}

// The root itself is searched too, not just what lies below it.
template <class T>
std::vector<T*> within(SceneObject& root) {
  std::vector<T*> out;
  collect(root, out);
  return out;
}

// Unlike `collect`, this takes the components of an object whatever their type, for checks that
// work through the type description alone.
void components(SceneObject& o, std::vector<platform::Component*>& out) {
  for (const auto& c : o.components()) out.push_back(c.get());
  for (const auto& child : o.children()) components(*child, out);
}

void tagged(SceneObject& o, const std::string& tag, std::vector<SceneObject*>& out) {
  if (o.tag() == tag) out.push_back(&o);
  for (const auto& child : o.children()) tagged(*child, tag, out);
}

std::vector<SceneObject*> taggedWithin(SceneObject& root, const std::string& tag) {
  std::vector<SceneObject*> out;
  tagged(root, tag, out);
  return out;
}

// Where a trigger volume lies: its centre, the radius of its footprint on the ground and the
// height of its top.
struct Footprint {
  glm::vec3 centre;
  float radius;
  float top;
};

// Looks for a trigger box first, then for a trigger sphere. An object with neither, or whose
// colliders are solid, gives no value, which the tests read as "is no trigger".
std::optional<Footprint> footprint(SceneObject& o) {
  const glm::vec3 scale = platform::lossyScale(o);
  if (auto* box = o.get<platform::BoxCollider>(); box && box->isTrigger) {
    // Half the box in world units. The footprint's radius is that of the circle around its
    // rectangle: a box of 6 by 8 m has halves 3 and 4 and so a radius of 5. The circle reaches
    // past the sides of the box, which makes the hazard check stricter. The top is reckoned for a
    // box that stands upright.
    const glm::vec3 half = box->size * scale * 0.5f;
    const glm::vec3 centre = o.position() + o.rotation() * (box->center * scale);
    return Footprint{centre, std::hypot(half.x, half.z), centre.y + half.y};
  }
  if (auto* sphere = o.get<platform::SphereCollider>(); sphere && sphere->isTrigger) {
    // A sphere stays a sphere under uneven scaling, so the largest of the three scales sets its
    // radius.
    const float r = sphere->radius * std::max({scale.x, scale.y, scale.z});
    const glm::vec3 centre = o.position() + o.rotation() * (sphere->center * scale);
    return Footprint{centre, r, centre.y + r};
  }
  return std::nullopt;
}

// Every object and component reference a component's scene fields hold, and the ones of them
// that point at nothing.
struct References {
  size_t count = 0;
  std::vector<std::string> missing;
};

// Goes through the registered fields of the component's type, so a new component is covered
// without changes here. A field without `deref` holds no reference, and read-only fields are
// skipped.
References referencesOf(const platform::Component& c) {
  References out;
  for (const platform::FieldInfo& f : c.type().fields) {
    if (!f.deref || f.readOnly) continue;
    const bool list = f.shape == platform::FieldShape::List;
    // A list is visited entry by entry, while a single reference takes one pass without an index.
    // An empty list adds nothing to the count.
    for (size_t i = 0; i < (list ? f.size(c) : 1); ++i) {
      const platform::RefTarget target = f.deref(c, list ? std::optional(i) : std::nullopt);
      ++out.count;
      // A reference is missing when it was not set and also when it was set but leads to no
      // object. It is counted either way, and its name gives the object's path, type, field and,
      // for a list, the index.
      if (!target.isSet || !target.object)
        out.missing.push_back(c.object().hierarchyPath() + " " + c.type().name + "." + f.name +
                              (list ? "[" + std::to_string(i) + "]" : ""));
    }
  }
  return out;
}

// The radius of the circle through three points, taken as a measure of how tight a bend is.
// `cross` is twice the triangle's area, so the formula is the product of the sides over four times
// the area: for sides 3, 4 and 5, `cross` is 12 and the radius 60 / 24 = 2.5. Points in a line
// have no such circle, so they give a huge radius instead of a division by zero.
float circumradius(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float cross = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  if (cross < 1e-6f) return 1e9f;
  return glm::distance(a, b) * glm::distance(b, c) * glm::distance(c, a) / (2.0f * cross);
}

// One application with the game scene serves the whole suite. What a test changes stays for the
// next one, so each test opens the levels it needs through `open` and does not rely on which
// layout is active when it begins.
class LevelContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing_support::TestAppOptions options;
    options.withGame = true;
    options.assets = testing_support::gameAssets();
    options.firstScene = "GameScene";
    t_ = std::make_unique<TestApp>(options);
    t_->frames(1);
  }
  static void TearDownTestSuite() { t_.reset(); }

  static game::GUIManager& gui() { return *game::GUIManager::Instance(t_->app()); }

  // Leaves only level n's layout active, as the race set-up does, and runs a frame.
  static SceneObject& open(int n) {
    // The level number must be set first: the operation called below is `StartLevel1` for each
    // level, and it is this number that selects the layout.
    gui().levels = n;
    const platform::OpInfo* setUp = gui().type().op("StartLevel1");
    setUp->invoke(gui());
    t_->frames(1);
    // Levels count from 1 and the array from 0. `at` throws for a level that has no entry.
    SceneObject* layout = gui().levelsArrayo.at(static_cast<size_t>(n - 1)).get();
    // The function returns a reference, so gtest's ASSERT macros cannot be used here; an exception
    // ends the test instead. The check also stops a test from measuring a layout that was not
    // opened.
    if (!layout || !layout->activeInHierarchy()) throw std::runtime_error("layout not open");
    return *layout;
  }

  // A layout has exactly one road. Its centre line is filled when a frame runs, so call this on a
  // layout that came from `open`.
  static platform::PathMesh& road(SceneObject& layout) {
    const auto roads = within<platform::PathMesh>(layout);
    if (roads.size() != 1 || roads[0]->centreLine().empty())
      throw std::runtime_error("no road built");
    return *roads[0];
  }

  static SceneObject& player() { return t_->object("Cars/PlayerCar"); }

  static inline std::unique_ptr<TestApp> t_;
};

// The check works on the type descriptions and needs no list of components. `open` runs inside the
// loop, so references are examined after the layout has been set up and run for a frame.
TEST_F(LevelContentTest, EveryLayoutLoadsWithEveryReferenceOfItsComponentsPresent) {
  ASSERT_EQ(gui().levelsArrayo.size(), static_cast<size_t>(kLevels));
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    std::vector<platform::Component*> all;
    components(layout, all);
    size_t references = 0;
    for (platform::Component* component : all) {
      const References refs = referencesOf(*component);
      references += refs.count;
      for (const std::string& missing : refs.missing) ADD_FAILURE() << missing << " is not there";
    }
    // Without a lower bound, a layout in which no references were found at all would pass.
    EXPECT_GE(references, 4u) << "road, terrain, start and route at least";
  }
}

// The three ways to end a level exclude each other: the numbers of chains, finish lines and race
// lines must add up to one per layout. The totals at the end then confirm five levels of each
// kind.
TEST_F(LevelContentTest, EachLevelEndsByOneChainFinishOrRace) {
  int chains = 0, finishes = 0, races = 0;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    const platform::PathMesh& path = road(layout);
    const auto managers = within<game::Checkpointmanager>(layout);
    const auto lines = within<game::levelcompletee>(layout);
    const auto raceLines = within<game::Enemywoh>(layout);
    ASSERT_EQ(managers.size() + lines.size() + raceLines.size(), 1u);
    for (game::Checkpointmanager* chain : managers) {
      ++chains;
      ASSERT_EQ(chain->ckharray.size(), 10u);
      // Progress starts at 0, so -1 lets even a gate at the very start of the road pass the first
      // comparison.
      float before = -1.0f;
      for (size_t i = 0; i < chain->ckharray.size(); ++i) {
        SceneObject* gate = chain->ckharray[i].get();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->activeSelf(), i == 0) << "only the first gate is live at the start";
        auto* relay = gate->get<platform::ContactRelay>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->tag, "Player");
        // The gate must report to the chain that lists it, through the operation named below; a
        // relay that points at another level's chain would leave this one stuck.
        EXPECT_EQ(relay->target.target.get(), chain);
        EXPECT_EQ(relay->target.op->name, "cgkpoitckh");
        ASSERT_TRUE(footprint(*gate)) << "a gate is a trigger";
        const float progress = path.nearestOnPath(gate->position())->progress;
        EXPECT_GT(progress, before) << "gates in route order";
        before = progress;
      }
    }
    finishes += static_cast<int>(lines.size());
    std::vector<SceneObject*> parked;
    for (auto* spot : within<platform::ParkingSpot>(layout)) parked.push_back(spot->car.get());
    const std::vector<SceneObject*> opponentCars = {gui().opponentcars[0].get(),
                                                    gui().opponentcars[1].get()};
    // The comparison covers number and order. In a race layout the list must be empty, because
    // there the two opponent cars have spawn points instead, as checked below.
    EXPECT_EQ(parked, raceLines.empty() ? opponentCars : std::vector<SceneObject*>{})
        << "without a race the opponents wait parked";
    for (game::Enemywoh* finish : raceLines) {
      ++races;
      std::vector<SceneObject*> opponents;
      // The player's car has a spawn point as well and is left out here. The rest must be the two
      // opponents, in the same order as in the GUIManager.
      for (auto* spawn : within<platform::SpawnPoint>(layout))
        if (spawn->car.get() != &player()) opponents.push_back(spawn->car.get());
      ASSERT_EQ(opponents.size(), 2u);
      EXPECT_EQ(opponents[0], gui().opponentcars[0].get());
      EXPECT_EQ(opponents[1], gui().opponentcars[1].get());
      EXPECT_TRUE(footprint(finish->object()));
    }
  }
  EXPECT_EQ(chains, 5);
  EXPECT_EQ(finishes, 5);
  EXPECT_EQ(races, 5);
}

// Gates, markers, finishes, save zones and boosts sit on the road; hazards stay off it.
TEST_F(LevelContentTest, TriggersLieOnOrOffTheRoadAsTheirKindWants) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    const platform::PathMesh& path = road(layout);
    // Measures from the object's own position to the centre line and allows 2 m beyond the road's
    // edge, so a trigger standing on the verge still counts as on the road.
    const auto onRoad = [&](SceneObject& o) {
      const auto near = path.nearestOnPath(o.position());
      EXPECT_LE(near->distance, near->halfWidth + 2.0f) << o.hierarchyPath();
    };
    // Collects the items of every kind first, so that the same two checks, trigger and place,
    // apply to them all.
    std::vector<SceneObject*> roadItems;
    for (auto* c : within<game::Checkpointmanager>(layout))
      for (const auto& gate : c->ckharray) roadItems.push_back(gate.get());
    for (auto* c : within<game::levelcompletee>(layout)) roadItems.push_back(&c->object());
    for (auto* c : within<game::Enemywoh>(layout)) roadItems.push_back(&c->object());
    for (auto* c : within<game::Chkpoindf>(layout)) roadItems.push_back(&c->object());
    for (auto* c : within<game::BostPopup>(layout)) roadItems.push_back(&c->object());
    for (SceneObject* zone : taggedWithin(layout, "posc")) roadItems.push_back(zone);
    EXPECT_GE(within<game::BostPopup>(layout).size(), 2u);
    EXPECT_GE(taggedWithin(layout, "posc").size(), 2u);
    for (SceneObject* item : roadItems) {
      // The gates come from references, which may be null, so this must come before the item is
      // used.
      ASSERT_NE(item, nullptr);
      ASSERT_TRUE(footprint(*item)) << item->hierarchyPath() << " is no trigger";
      onRoad(*item);
    }

    auto* terrain = within<platform::Terrain>(layout).at(0);
    int beside = 0, below = 0;
    for (SceneObject* hazard : taggedWithin(layout, "Enemy")) {
      const auto f = footprint(*hazard);
      ASSERT_TRUE(f) << hazard->hierarchyPath() << " is no trigger";
      // Hazards are of two kinds, told apart by height. One whose top lies below the terrain's
      // base is the catch-all underneath; the others stand beside the road.
      if (f->top < terrain->object().position().y) {
        ++below;  // the fall: it must catch a car that leaves the terrain anywhere
        EXPECT_GT(f->radius, terrain->size.x);
        continue;
      }
      ++beside;
      const auto near = path.nearestOnPath(f->centre);
      // The hazard's near edge counts, not its centre: with the centre 12 m from the centre line
      // and a radius of 3 m, 9 m remain, which must be more than half the road's width.
      EXPECT_GT(near->distance - f->radius, near->halfWidth)
          << hazard->hierarchyPath() << " reaches onto the road";
    }
    EXPECT_EQ(below, 1);
    EXPECT_GE(beside, 4);
  }
}

// The open level's surface map tells its road from the grass beside it, and from level 3 on
// puts patches of mud or sand right across the road, which no car can pass on the road itself.
TEST_F(LevelContentTest, SurfaceMapsKnowTheirRoadAndLayMudOrSandAcrossIt) {
  using platform::SurfaceKind;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    platform::PathMesh& path = road(layout);
    const auto maps = within<platform::SurfaceMap>(layout);
    ASSERT_EQ(maps.size(), 1u);
    platform::SurfaceMap& map = *maps[0];
    // The scene must use the map of the layout just opened, not one left from the level before.
    EXPECT_EQ(platform::SurfaceMap::active(t_->app().scene()), &map);
    EXPECT_EQ(map.road.get(), &path.object());
    const auto& line = path.centreLine();
    // Point 10 lies a little way into the road, and the point after it gives the direction there.
    const platform::CentrePoint& start = line[10];
    EXPECT_EQ(map.surfaceAt(start.position), SurfaceKind::Road);
    // The road's direction turned by a right angle on the ground: (dx, dz) becomes (dz, -dx).
    // Going 1.5 m beyond the half width along it ends up beside the road, where the map must
    // answer grass.
    const glm::vec2 across = glm::normalize(
        glm::vec2(line[11].position.z - start.position.z, start.position.x - line[11].position.x));
    const glm::vec2 aside = xz(start.position) + across * (start.halfWidth + 1.5f);
    // The vector's `y` holds the world's z here, as in `xz`.
    EXPECT_EQ(map.surfaceAt({aside.x, 0.0f, aside.y}), SurfaceKind::Grass);

    // Levels 1 and 2 have no patches, and from level 3 on there must be at least one.
    EXPECT_EQ(map.patches.empty(), n < 3);
    for (const platform::SurfacePatch& patch : map.patches) {
      EXPECT_TRUE(patch.kind == SurfaceKind::Mud || patch.kind == SurfaceKind::Sand);
      const auto near = path.nearestOnPath(patch.centre);
      EXPECT_LT(near->distance, 0.1f) << "centred on the road";
      EXPECT_GT(patch.radius, near->halfWidth) << "across all of it";
      // At the centre of a patch the map must answer with the patch's kind, although the road runs
      // there too.
      EXPECT_EQ(map.surfaceAt(patch.centre), patch.kind);
    }
  }
}

TEST_F(LevelContentTest, PointerTargetsOfLevelsOneToTenFollowTheirRoute) {
  auto* pointer = t_->object("GamePlay/Pointer").get<game::LookAtTargetController>();
  ASSERT_NE(pointer, nullptr);
  // The order matters: entry n - 1 belongs to level n, so `Target` is level 1 and `Target9` is
  // level 10.
  const std::vector<const game::TransformList*> lists = {
      &pointer->Target,  &pointer->Target1, &pointer->Target2, &pointer->Target3,
      &pointer->Target4, &pointer->Target5, &pointer->Target6, &pointer->Target7,
      &pointer->Target8, &pointer->Target9};
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    const platform::PathMesh& path = road(layout);
    const game::TransformList& targets = *lists[static_cast<size_t>(n - 1)];
    ASSERT_GE(targets.size(), 3u);
    ASSERT_LE(targets.size(), 10u);
    float before = -1.0f;
    for (const auto& ref : targets) {
      SceneObject* target = ref.get();
      ASSERT_NE(target, nullptr);
      // The target must lie inside the open layout. The slash after the layout's path keeps a
      // layout whose path merely begins with the same characters from matching.
      EXPECT_EQ(target->hierarchyPath().rfind(layout.hierarchyPath() + "/", 0), 0u)
          << target->hierarchyPath();
      const float progress = path.nearestOnPath(target->position())->progress;
      // Two targets may share the same progress, unlike the gates of a chain, which must strictly
      // advance.
      EXPECT_GE(progress, before) << target->hierarchyPath();
      before = progress;
    }
    // A finish line ends the list of a level that has one.
    SceneObject* last = targets.back().get();
    // Levels that end with a chain of gates have neither kind of line and are not held to this.
    if (!within<game::levelcompletee>(layout).empty() || !within<game::Enemywoh>(layout).empty()) {
      EXPECT_TRUE(last->get<game::levelcompletee>() || last->get<game::Enemywoh>())
          << last->hierarchyPath();
    }
  }
  EXPECT_TRUE(pointer->Target10.empty()) << "levels 11 to 15 have no list";
  EXPECT_TRUE(pointer->Targets.empty());
}

TEST_F(LevelContentTest, RoadsAreDrivableInsideTheirTerrainAndTheirTime) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    const platform::PathMesh& path = road(layout);
    auto* terrain = within<platform::Terrain>(layout).at(0);
    // The terrain's position is its lower corner, from which it extends by its size in x and z.
    const glm::vec2 lo = xz(terrain->object().position());
    const glm::vec2 hi = lo + glm::vec2(terrain->size.x, terrain->size.z);
    const auto& line = path.centreLine();
    float tightest = 1e9f, steepest = 0.0f, nearestEdge = 1e9f;
    for (size_t i = 0; i < line.size(); ++i) {
      const glm::vec2 p = xz(line[i].position);
      // The smallest distance to the four sides over the whole centre line. It turns negative if
      // the road leaves the terrain, and the check below then fails.
      nearestEdge = std::min({nearestEdge, p.x - lo.x, p.y - lo.y, hi.x - p.x, hi.y - p.y});
      // The bend is measured through the points five before and five after, so both ends of the
      // road are left out. The bound is written as `i + 5 < line.size()` because subtracting from
      // the unsigned size could wrap around on a short line.
      if (i >= 5 && i + 5 < line.size())
        tightest =
            std::min(tightest, circumradius(xz(line[i - 5].position), p, xz(line[i + 5].position)));
      // The slope is the height gained over ten points divided by the distance along the road: 2 m
      // up in 10 m gives 0.2, the steepest allowed.
      if (i >= 10)
        steepest = std::max(steepest, std::abs(line[i].position.y - line[i - 10].position.y) /
                                          (line[i].progress - line[i - 10].progress));
    }
    EXPECT_GT(nearestEdge, line[0].halfWidth + 10.0f) << "the road stays inside its terrain";
    EXPECT_GE(tightest, 25.0f) << "no bend too tight to take";
    EXPECT_LE(steepest, 0.2f);
    // Driving time at the computer driver's average speed may use 70 percent of the limit. If the
    // limit were 100 s, the road could be 1050 m long.
    EXPECT_LE(path.length() / kComputerDriverSpeed, gui().time * 0.7f)
        << "drivable well inside the time limit";
    EXPECT_TRUE(terrain->resolution == 129 || terrain->resolution == 257);

    const auto routes = within<platform::WaypointRoute>(layout);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0]->road.get(), &path.object());
    // The waypoints must lie on the centre line and move strictly forward. `before` keeps the last
    // one's progress, which is compared with the road's length after the loop.
    float before = -1.0f;
    for (const glm::vec3 point : routes[0]->points) {
      const auto near = path.nearestOnPath(point);
      EXPECT_LT(near->distance, 1.0f);
      EXPECT_GT(near->progress, before);
      before = near->progress;
    }
    EXPECT_GT(before, path.length() - 1.0f) << "the route runs to the road's end";
  }
}

TEST_F(LevelContentTest, CarsStartOnTheRoadFacingAlongIt) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    SceneObject& layout = open(n);
    const platform::PathMesh& path = road(layout);
    const auto spawns = within<platform::SpawnPoint>(layout);
    ASSERT_FALSE(spawns.empty());
    bool playerSpawn = false;
    for (platform::SpawnPoint* spawn : spawns) {
      const SceneObject& at = spawn->object();
      const auto near = path.nearestOnPath(at.position());
      // The centre of the car must be at least 1 m inside the road's edge.
      EXPECT_LE(near->distance + 1.0f, near->halfWidth) << "a car's width inside the road";
      EXPECT_LT(near->progress, 30.0f) << "at the route's start";
      // The height is taken from the nearest point of the centre line, so it holds for a road that
      // climbs at the start as well.
      const float above = at.position().y - near->nearest.y;
      EXPECT_GT(above, 0.6f) << "not in the ground";
      EXPECT_LT(above, 2.0f) << "not dropped from high";
      // A point 5 m ahead of the car must be about 5 m further along the road. A car standing
      // across the road would gain next to nothing and fail.
      const auto ahead = path.nearestOnPath(at.position() + at.forward() * 5.0f);
      EXPECT_NEAR(ahead->progress - near->progress, 5.0f, 0.5f) << "facing along the road";
      // Other cars have spawn points too, so it is enough that one of them belongs to the player.
      playerSpawn = playerSpawn || spawn->car.get() == &player();
    }
    EXPECT_TRUE(playerSpawn);
  }
}

// Opening a layout is what puts the player's car at its start.
TEST_F(LevelContentTest, OpeningALayoutPutsThePlayersCarAtItsStart) {
  for (const int n : {1, 8, 15}) {
    SCOPED_TRACE("level " + std::to_string(n));
    // An earlier test may have left this layout active. Switching it off first makes `open` really
    // activate it, which is the step under test.
    gui().levelsArrayo.at(static_cast<size_t>(n - 1)).get()->setActive(false);
    SceneObject& layout = open(n);
    for (platform::SpawnPoint* spawn : within<platform::SpawnPoint>(layout))
      if (spawn->car.get() == &player()) {
        // The player's car has to be within 1 cm of its spawn point after the frame that `open`
        // runs.
        EXPECT_LT(glm::distance(player().position(), spawn->object().position()), 0.01f);
      }
  }
}

// A point `side` metres right of the road's centre line, `along` metres from its start.
glm::vec3 besideTheRoad(const platform::PathMesh& path, float along, float side) {
  // Finds the pair of centre points around `along` and blends between them. With progress values
  // 0, 2 and 4 and `along` 3, the search stops at index 2 and the blend is (3 - 2) / 2 = 0.5. It
  // starts at index 1 so that a previous point exists.
  const auto& line = path.centreLine();
  size_t i = 1;
  while (i + 1 < line.size() && line[i].progress < along) ++i;
  const glm::vec3 a = line[i - 1].position, b = line[i].position;
  const float span = line[i].progress - line[i - 1].progress;
  // The clamp returns the last point for a distance beyond the road's end, and two points with the
  // same progress do not lead to a division by zero.
  const float t =
      span > 0.0f ? std::clamp((along - line[i - 1].progress) / span, 0.0f, 1.0f) : 0.0f;
  // The direction is flattened before the cross product, so the shift to the side is level even
  // where the road climbs.
  const glm::vec3 ahead = glm::normalize(glm::vec3(b.x - a.x, 0.0f, b.z - a.z));
  return glm::mix(a, b, t) + glm::cross(ahead, glm::vec3(0, 1, 0)) * side;
}

// A driver finds its place on the route near its last one; on every level's road that is the
// nearest point of the whole road, weaving along it and after a jump there (a respawn at a save
// zone behind, a car put back at the start or further on).
TEST_F(LevelContentTest, ADriversPlaceOnTheRouteIsTheRoadsNearestPoint) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const platform::PathMesh& path = road(open(n));
    // The probe is made anew for each level and removed at the end of the round, so a pilot that
    // remembers its place on one road does not meet the next one.
    SceneObject& probe = t_->scene().createObject("Probe");
    probe.add<platform::VehicleController>().switchedOn = true;
    const platform::Autopilot& pilot = probe.add<platform::Autopilot>();
    // Moves the probe, runs a frame so that the pilot finds its place again, and compares the
    // result with a search of the whole road. The pilot carries its last place from call to call,
    // so the order of the calls is part of the test.
    const auto placeAt = [&](float along, float side, const char* how) {
      const glm::vec3 at = besideTheRoad(path, along, side);
      probe.setPosition(at);
      t_->frames(1);
      EXPECT_NEAR(pilot.progress(), path.nearestOnPath(at)->progress, 0.05f)
          << how << " at " << along << " m";
    };
    const float length = path.length();
    // Steps of 7 m with a sideways swing of up to 1.5 m: the pilot must keep up with a car that
    // does not follow the centre line exactly.
    for (float along = 0.0f; along < length; along += 7.0f)
      placeAt(along, 1.5f * std::sin(along / 9.0f), "weaving");
    placeAt(length - 25.0f, 0.0f, "25 m back");
    // The distance in the label is from the previous place: from 25 m before the end to 65 m
    // before it is a jump of 40 m.
    placeAt(length - 65.0f, 0.0f, "40 m back");
    // From near the end to 5 m after the start, then on to the middle: the two long jumps, one in
    // each direction.
    placeAt(5.0f, 1.0f, "back at the start");
    placeAt(length * 0.5f, -1.0f, "on to the middle");
    t_->scene().remove(probe);
  }
}

}  // namespace
