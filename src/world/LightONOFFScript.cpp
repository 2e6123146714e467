#include "world/LightONOFFScript.h"

namespace game {

namespace {
constexpr int32_t kRedPhase = 1;
constexpr int32_t kBluePhase = 2;
constexpr float kPhaseSeconds = 0.2f;
constexpr float kLit = 8.0f;
constexpr float kDark = 0.0f;

void setIntensity(const platform::CompRef<platform::Light>& lamp, float intensity) {
  if (platform::Light* light = lamp.get()) light->intensity = intensity;
}

// Holds a pending flag up for as long as the sequence frame lives: the flag also drops when
// the runtime discards the sequence with its deactivated owner.
class PendingMark {
 public:
  explicit PendingMark(bool& flag) : flag_(flag) { flag_ = true; }
  ~PendingMark() { flag_ = false; }
  PendingMark(const PendingMark&) = delete;
  PendingMark& operator=(const PendingMark&) = delete;

 private:
  bool& flag_;
};
}  // namespace

void LightONOFFScript::describe(platform::Registry& r, int order) {
  r.add<LightONOFFScript>("LightONOFFScript", order)
      .field("RedLight", &LightONOFFScript::RedLight)
      .field("BlueLight", &LightONOFFScript::BlueLight)
      .field("Number", &LightONOFFScript::Number);
}

void LightONOFFScript::onStart() {
  Number = kRedPhase;
  setIntensity(BlueLight, kDark);
  setIntensity(RedLight, kDark);
}

// A started sequence only begins its wait, so at most one branch runs in a frame.
void LightONOFFScript::onFrame() {
  if (Number == kRedPhase) {
    setIntensity(BlueLight, kDark);
    setIntensity(RedLight, kLit);
    if (!redPending_) waitforred();
  }
  if (Number == kBluePhase) {
    setIntensity(RedLight, kDark);
    setIntensity(BlueLight, kLit);
    if (!bluePending_) waitforblue();
  }
}

platform::Sequence LightONOFFScript::waitforred() {
  PendingMark pending(redPending_);
  co_await wait(kPhaseSeconds);
  Number = kBluePhase;
}

platform::Sequence LightONOFFScript::waitforblue() {
  PendingMark pending(bluePending_);
  co_await wait(kPhaseSeconds);
  Number = kRedPhase;
}

}  // namespace game
