/*
 * Collects one record per frame and turns the records into a text report. A caller brackets each
 * frame with begin and record: begin notes the save count and empties the event queue, so that
 * record can attribute to the frame only what came after. The records pile up in order, and print
 * reads them back without changing them, first as medians, then as frames that did one-off work,
 * then as the slowest ones. Times arrive in seconds from the host and are kept in milliseconds.
 */
#include "FrameLog.h"

#include "platform/runtime/Application.h"

#include <algorithm>
#include <numeric>

namespace bench {

namespace {

// Takes its own copy because nth_element reorders the values. With an even count it gives the
// upper of the two middle values: for 1, 2, 3, 4 the index is 2, so the result is 3.
double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The platform's events of the frame, in a few words each ("sound engine", "advert banner").
std::string describeEvents(platform::Application& app) {
  std::string text;
  for (const nlohmann::json& event : app.events().drain()) {
    std::string words = event.value("kind", "?");
    // A detail that is absent or not a string is passed over, since get would throw on another
    // type.
    for (const char* detail : {"clip", "what", "name"})
      if (event.contains(detail) && event[detail].is_string())
        words += " " + event[detail].get<std::string>();
    if (text.find(words) != std::string::npos) continue;  // a sound heard twice is said once
    text += (text.empty() ? "" : ", ") + words;
  }
  return text;
}

// Joins the non-zero counts with commas: 2 shapes and a save give "2 shapes built, preferences
// saved".
std::string describeWork(const FrameRecord& f) {
  const platform::shell::Uploads& u = f.work.uploads;
  std::string text;
  const auto add = [&text](int n, const char* what) {
    if (n > 0) text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + what;
  };
  add(u.shapes, "shapes built");
  add(u.meshes, "meshes uploaded");
  add(u.terrains, "terrains built");
  add(u.roadPaints, "grounds painted with roads");
  if (f.saves > 0) text += (text.empty() ? "" : ", ") + std::string("preferences saved");
  if (!f.events.empty()) text += (text.empty() ? "" : ", ") + f.events;
  return text.empty() ? "nothing new" : text;
}

}  // namespace

void FrameLog::begin(app::WindowHost& host) {
  savesBefore_ = host.app().prefs().savesWritten();
  (void)host.app().events().drain();
}

void FrameLog::record(app::WindowHost& host, double ms, double finishMs) {
  FrameRecord f;
  // Taken before the push, so the first frame is number 0.
  f.index = static_cast<int>(frames_.size());
  f.ms = ms;
  f.finish = finishMs;
  constexpr double kMs = 1000.0;
  f.logic = host.lastLogicSeconds() * kMs;
  f.physics = host.app().lastPhysicsSeconds() * kMs;
  const auto& draw = host.screen().lastDraw();
  f.work = host.screen().sceneRenderer().work();
  f.gather = f.work.gatherSeconds * kMs;
  // The scene's drawing time includes the gathering, which is taken out here so the two columns
  // don't count it twice: 5 ms with 2 ms of gathering leaves 3.
  f.scene = draw.scene * kMs - f.gather;
  f.ui = draw.ui * kMs;
  f.uiElements = draw.uiElements;
  f.swap = host.window().lastPresent().swap * kMs;
  f.wait = host.window().lastPresent().wait * kMs;
  f.saves = host.app().prefs().savesWritten() - savesBefore_;
  f.events = describeEvents(host.app());
  frames_.push_back(std::move(f));
}

// Every frame that built, uploaded or saved something, however fast it was.
void FrameLog::printFirstTimeWork(std::FILE* out) const {
  int listed = 0;
  for (const FrameRecord& f : frames_) {
    // Events alone don't list a frame here; they show only beside work or a save, or among the
    // slowest frames.
    if (f.work.uploads.total() == 0 && f.saves == 0) continue;
    std::fprintf(out, "  frame %3d did work of its own: %6.2f ms (logic %.2f, 3D %.2f): %s\n",
                 f.index, f.ms, f.logic, f.scene, describeWork(f).c_str());
    ++listed;
  }
  if (listed == 0) std::fprintf(out, "  no frame built, uploaded or saved anything\n");
}

std::vector<double> FrameLog::milliseconds() const {
  std::vector<double> ms;
  for (const FrameRecord& f : frames_) ms.push_back(f.ms);
  return ms;
}

void FrameLog::print(std::FILE* out, int worst) const {
  // Each part's median is found on its own, possibly from different frames, so the medians need
  // not add up to any real frame.
  const auto medianOf = [this](double FrameRecord::*part) {
    std::vector<double> values;
    for (const FrameRecord& f : frames_) values.push_back(f.*part);
    return median(values);
  };
  std::fprintf(out,
               "  medians (ms): logic %.2f (physics %.2f), gathering %.2f, 3D submitted %.2f, "
               "UI %.2f, swap %.2f, wait for it to be drawn %.2f, drawn to its end %.2f\n",
               medianOf(&FrameRecord::logic), medianOf(&FrameRecord::physics),
               medianOf(&FrameRecord::gather), medianOf(&FrameRecord::scene),
               medianOf(&FrameRecord::ui), medianOf(&FrameRecord::swap),
               medianOf(&FrameRecord::wait), medianOf(&FrameRecord::finish));
  printFirstTimeWork(out);
  std::vector<const FrameRecord*> slowest;
  for (const FrameRecord& f : frames_) slowest.push_back(&f);
  // A negative count becomes 0 and a large one stops at the number of frames, which keeps the
  // partial_sort bound inside the vector.
  const auto n = std::min(slowest.size(), static_cast<size_t>(std::max(worst, 0)));
  std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(n),
                    slowest.end(),
                    [](const FrameRecord* a, const FrameRecord* b) { return a->ms > b->ms; });
  for (size_t i = 0; i < n; ++i) {
    const FrameRecord& f = *slowest[i];
    std::fprintf(out,
                 "  frame %3d: %6.2f ms: logic %.2f (physics %.2f), gathering %.2f, 3D %.2f, "
                 "UI %.2f, swap %.2f, wait %.2f, to its end %.2f; %d items (%d of them stand-ins), "
                 "%d ground chunks, %zu UI elements in view; %s\n",
                 f.index, f.ms, f.logic, f.physics, f.gather, f.scene, f.ui, f.swap, f.wait,
                 f.finish, f.work.itemsDrawn, f.work.standInsDrawn, f.work.chunksDrawn,
                 f.uiElements, describeWork(f).c_str());
  }
}

}  // namespace bench
