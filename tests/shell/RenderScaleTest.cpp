// The 3D picture's resolution: "full" never lowers it; "auto" lowers it while frames are slow,
// never below 0.7, ignores stalls, and comes back up once frames hold 60 a second.

#include "platform/shell/render/RenderScale.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::shell;

float after(RenderScale& scale, RenderScaleMode mode, int frames, float seconds) {
  for (int i = 0; i < frames; ++i) scale.update(mode, seconds);
  return scale.scale();
}

TEST(RenderScale, AutoLowersWhileSlowAndRecoversFullNeverLowers) {
  RenderScale full;
  EXPECT_EQ(after(full, RenderScaleMode::Full, 2000, 1.0f / 20), 1.0f);

  RenderScale scale;
  EXPECT_EQ(after(scale, RenderScaleMode::Auto, 2000, 1.0f / 60), 1.0f) << "60 fps is enough";
  EXPECT_EQ(after(scale, RenderScaleMode::Auto, 2000, 1.0f), 1.0f) << "stalls say nothing";
  const float slower = after(scale, RenderScaleMode::Auto, 60, 1.0f / 40);
  EXPECT_LT(slower, 1.0f);
  EXPECT_GE(slower, 0.9f) << "in small steps";
  EXPECT_FLOAT_EQ(after(scale, RenderScaleMode::Auto, 5000, 1.0f / 20), kLowestRenderScale);
  EXPECT_FLOAT_EQ(after(scale, RenderScaleMode::Auto, 5000, 1.0f / 60), 1.0f);
  scale.update(RenderScaleMode::Auto, 1.0f / 20);
  EXPECT_EQ(after(scale, RenderScaleMode::Full, 1, 1.0f / 20), 1.0f) << "switched to full";
}

}  // namespace
