// Scene::findWithTag must not depend on the size of the scene: the searched tag is held by five
// objects among many untagged ones and ones with sixteen other tags; the first two holders
// (one inactive itself, one under an inactive parent) come before the active one that is found.

#include "BenchApp.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace bench {
namespace {

using platform::SceneObject;

class TagScene {
 public:
  explicit TagScene(int count) : count_(count) {
    platform::Scene& scene = bench_.scene();
    std::array<std::string, 16> tags;
    for (size_t t = 0; t < tags.size(); ++t) tags[t] = "Tag" + std::to_string(t);
    // Offsets of 1 keep the holders off the area objects (every 50th).
    const int inactiveSelf = count / 10 + 1;
    const int inactiveParent = count / 5 + 1;
    const int found = count * 3 / 4 + 1;
    const int later1 = found + 7;
    const int later2 = count - 2;
    SceneObject* area = nullptr;
    for (int i = 0; i < count; ++i) {
      if (i % 50 == 0) {
        area = &scene.createObject("Area", nullptr);
        continue;
      }
      if (i == inactiveSelf) {
        scene.createObject("Goal", area, false).setTag("Goal");
      } else if (i == inactiveParent) {
        SceneObject& closed = scene.createObject("Closed", area, false);
        scene.createObject("Goal", &closed).setTag("Goal");
        ++i;  // two objects
      } else if (i == found || i == later1 || i == later2) {
        SceneObject& o = scene.createObject("Goal", area);
        o.setTag("Goal");
        if (i == found) expected_ = &o;
      } else {
        SceneObject& o = scene.createObject("Thing", area);
        // Every sixth object has one of the other tags; all sixteen exist at every size.
        if (i % 6 == 3) o.setTag(tags[static_cast<size_t>(i / 6) % tags.size()]);
      }
    }
    bench_.frames(1);
  }

  int count() const { return count_; }
  platform::Scene& scene() { return bench_.scene(); }
  const SceneObject* expected() const { return expected_; }

 private:
  BenchApp bench_;
  int count_;
  const SceneObject* expected_ = nullptr;
};

// Built once per size, not once per measurement run.
TagScene& tagScene(int count) {
  static std::unique_ptr<TagScene> cached;
  if (!cached || cached->count() != count) {
    cached.reset();
    cached = std::make_unique<TagScene>(count);
  }
  return *cached;
}

void TagSearch(benchmark::State& state) {
  TagScene& s = tagScene(static_cast<int>(state.range(0)));
  platform::Scene& scene = s.scene();
  if (scene.findWithTag("Goal") != s.expected()) {
    state.SkipWithError("findWithTag found the wrong object");
    return;
  }
  for (auto _ : state) {
    SceneObject* found = scene.findWithTag("Goal");
    benchmark::DoNotOptimize(found);
  }
  state.counters["objects"] = static_cast<double>(scene.objects().size());
}

BENCHMARK(TagSearch)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace bench
