#pragma once
// Soft dark patches on the ground under cars, deer, trees and rocks, so that they stand on it
// rather than float over it. Cheaper than shadow maps, which llvmpipe could not afford.

#include "platform/shell/gl/ShaderProgram.h"
#include "platform/shell/render/CameraView.h"
#include "platform/shell/render/SceneView.h"

#include <vector>

namespace platform::shell {

struct ShadowSpot {
  glm::mat4 model{1.0f};  // places a unit square (x and z from -0.5 to 0.5) on the ground
  float strength = 0.5f;
};

// The spots under every item that casts a shadow and has a footprint: on the terrain under
// it, else (where no terrain is drawn) on the plane its shape stands on.
// Into `spots`, emptied first (a renderer keeps the list from frame to frame).
void contactShadows(const SceneView& view, std::vector<ShadowSpot>& spots);
std::vector<ShadowSpot> contactShadows(const SceneView& view);

class ShadowPass {
 public:
  ShadowPass();
  void draw(const std::vector<ShadowSpot>& spots, const CameraView& view, float fogDensity);

 private:
  ShaderProgram program_;
};

}  // namespace platform::shell
