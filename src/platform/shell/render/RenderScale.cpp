#include "platform/shell/render/RenderScale.h"

#include <algorithm>

namespace platform::shell {

namespace {
constexpr float kFrameBudget = 1.0f / 60.0f;
constexpr float kStep = 0.05f;
constexpr float kSmoothing = 0.1f;  // of each frame in the running average
constexpr int kSettleFrames = 30;   // after a change, before the next lowering
// Frames shown at the display's rate (vsync) take the budget however light they are, so a
// higher scale is tried after a while at 60 a second; when it is too slow it is let go again.
constexpr int kTryHigherFrames = 240;
constexpr float kSlow = kFrameBudget * 1.08f;
constexpr float kHolding = kFrameBudget * 1.02f;
}  // namespace

void RenderScale::update(RenderScaleMode mode, float frameSeconds) {
  if (mode == RenderScaleMode::Full) {
    scale_ = 1.0f;
    framesSinceChange_ = 0;
    return;
  }
  // A stall (loading, a window dragged) says nothing about the drawing: it is left out.
  if (!(frameSeconds > 0.0f) || frameSeconds > 0.25f) return;
  averageSeconds_ += (frameSeconds - averageSeconds_) * kSmoothing;
  if (++framesSinceChange_ < kSettleFrames) return;
  float next = scale_;
  if (averageSeconds_ > kSlow) next = std::max(scale_ - kStep, kLowestRenderScale);
  if (averageSeconds_ < kHolding && framesSinceChange_ >= kTryHigherFrames)
    next = std::min(scale_ + kStep, 1.0f);
  if (next != scale_) {
    scale_ = next;
    framesSinceChange_ = 0;
  }
}

}  // namespace platform::shell
