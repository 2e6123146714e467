/*
 * Refreshes the race readouts each frame while a level's layout is active. When the layout differs
 * from the one last taken up, its object tree is walked once to settle the kind of goal, the
 * finish object and the route line, which stay cached until another layout appears. The cached
 * kind then picks the one readout that is updated beside the clock. A newly passed checkpoint
 * starts the flash, and the last step of the frame counts it down.
 */
#include "flow/RaceHud.h"

#include "audio/SoundManager.h"
#include "flow/GUIManager.h"
#include "flow/RaceTimes.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/WaypointRoute.h"
#include "track/Checkpointmanager.h"
#include "track/Enemywoh.h"
#include "track/levelcompletee.h"

#include <cmath>
#include <cstdio>

namespace game {

using platform::SceneObject;
using platform::TextLabel;

namespace {

constexpr int kChimeSoundIndex = 4;
constexpr float kDistanceStep = 10.0f;  // the way left reads in steps of 10 m
constexpr float kAheadBy = 1.0f;        // side by side (the start grid) counts for the player

// Rewrites a label from a formatted buffer, into the text's own storage: no allocation a frame.
void setText(const platform::CompRef<TextLabel>& ref, const char* text) {
  if (TextLabel* label = ref.get(); label && label->text != text) label->text.assign(text);
}

const char* ordinalSuffix(int n) {
  // The teens are tested first because their last digit would mislead: 112 leaves 12 and takes
  // "th", while 22 goes on to "nd".
  if (n % 100 >= 11 && n % 100 <= 13) return "th";
  switch (n % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

void setShown(const platform::CompRef<TextLabel>& ref, bool shown) {
  if (TextLabel* label = ref.get()) label->object().setActive(shown);
}

}  // namespace

void RaceHud::describe(platform::Registry& r, int order) {
  r.add<RaceHud>("RaceHud", order)
      .field("elapsedTime", &RaceHud::elapsedTime)
      .field("checkpointCounter", &RaceHud::checkpointCounter)
      .field("racePosition", &RaceHud::racePosition)
      .field("finishDistance", &RaceHud::finishDistance)
      .field("checkpointFlash", &RaceHud::checkpointFlash)
      .field("flashSeconds", &RaceHud::flashSeconds);
}

void RaceHud::onFrame() {
  GUIManager* gui = GUIManager::Instance(app());
  if (!gui) return;
  const SceneObject* layout = platform::entry(gui->levelsArrayo, gui->levels - 1).get();
  if (!layout || !layout->activeInHierarchy()) return;
  if (layout_.get() != layout) takeUp(*layout);
  setText(elapsedTime, raceTimeText(gui->elapsedSeconds()).c_str());
  const SceneObject* player = scene().findWithTag("Player");
  if (kind_ == Kind::Checkpoints) {
    if (const Checkpointmanager* chain = chain_.get()) checkpointStep(*chain);
  } else if (kind_ == Kind::Race && player) {
    positionStep(*gui, player->position());
  } else if (kind_ == Kind::FinishLine && player) {
    distanceStep(player->position());
  }
  flashStep();
}

// The old results are cleared before the walk because findGoal writes just what it finds, so a
// level without a route would otherwise keep the previous one. The finish is measured after the
// walk, as the route may sit later in the tree than the finish object.
void RaceHud::takeUp(const SceneObject& layout) {
  layout_ = layout;
  kind_ = Kind::None;
  chain_ = {};
  finish_ = {};
  line_ = {};
  findGoal(layout);
  if (const SceneObject* finish = finish_.get())
    finishProgress_ = line_.progressOf(finish->position());
  hints_ = {};
  // Starting from the current count keeps checkpoints passed earlier from setting off the chime.
  passedShown_ = chain_ ? chain_->passed() : 0;
  showReadouts();
}

// Visits an object before its children, and a later find replaces an earlier one; an object with
// both Enemywoh and levelcompletee ends as FinishLine.
void RaceHud::findGoal(const SceneObject& o) {
  if (auto* chain = o.get<Checkpointmanager>()) {
    kind_ = Kind::Checkpoints;
    chain_ = chain;
  }
  if (o.get<Enemywoh>()) {
    kind_ = Kind::Race;
    finish_ = o;
  }
  if (o.get<levelcompletee>()) {
    kind_ = Kind::FinishLine;
    finish_ = o;
  }
  if (auto* route = o.get<platform::WaypointRoute>()) line_ = platform::RouteLine(route->points);
  for (const auto& child : o.children()) findGoal(*child);
}

void RaceHud::showReadouts() {
  setShown(checkpointCounter, kind_ == Kind::Checkpoints);
  setShown(racePosition, kind_ == Kind::Race);
  setShown(finishDistance, kind_ == Kind::FinishLine);
}

void RaceHud::checkpointStep(const Checkpointmanager& chain) {
  const int32_t passed = chain.passed();
  // A rise chimes once even if the count jumps by two; a fall is taken over silently below.
  if (passed > passedShown_) {
    if (SoundManager* sound = SoundManager::Instance(app()))
      if (auto* chime = platform::entry(sound->s1, kChimeSoundIndex)) chime->play();
    flashLeft_ = flashSeconds;
    platform::setActive(checkpointFlash, true);
  }
  passedShown_ = passed;
  char text[32];
  std::snprintf(text, sizeof text, "%d/%zu", passed, chain.ckharray.size());
  setText(checkpointCounter, text);
}

// Counts the active opponents more than kAheadBy further along the line. With the player at 120, a
// car at 120.6 is not past 121 but one at 135 is, so the place is 2.
void RaceHud::positionStep(const GUIManager& gui, glm::vec3 player) {
  const float mine = line_.progressOf(player, hints_[0]);
  int place = 1;
  for (size_t i = 0; i < 2; ++i) {
    const SceneObject* car = platform::entry(gui.opponentcars, static_cast<long long>(i)).get();
    if (car && car->activeInHierarchy() &&
        line_.progressOf(car->position(), hints_[i + 1]) > mine + kAheadBy)
      ++place;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d%s of %zu", place, ordinalSuffix(place),
                gui.opponentcars.size() + 1);
  setText(racePosition, text);
}

void RaceHud::distanceStep(glm::vec3 player) {
  // Rounds to the nearest step: 643 left gives 64.3, then 64, then 640. Past the finish the
  // difference is negative and is held at 0.
  const float left = std::max(0.0f, finishProgress_ - line_.progressOf(player, hints_[0]));
  char text[48];
  std::snprintf(text, sizeof text, "%ld m to the finish",
                std::lround(left / kDistanceStep) * static_cast<long>(kDistanceStep));
  setText(finishDistance, text);
}

void RaceHud::flashStep() {
  // Zero or less means no flash is running, so the object is switched off once, in the frame the
  // time runs out.
  if (flashLeft_ <= 0.0f) return;
  flashLeft_ -= frameTime();
  if (flashLeft_ <= 0.0f) platform::setActive(checkpointFlash, false);
}

}  // namespace game
