#pragma once
// Which ground a road covers, as a grid of 1 m cells over the road's extent: a cell is road when
// its centre lies within the road's half width of the centre line. Built once per road, then a
// lookup costs the same wherever the car is.

#include "platform/terrain/PathCentreLine.h"

#include <vector>

namespace platform {

class RoadRaster {
 public:
  static constexpr float kCell = 1.0f;  // m

  void build(const std::vector<CentrePoint>& line);
  void clear();
  bool covers(glm::vec2 xz) const;

 private:
  void markSegment(const CentrePoint& a, const CentrePoint& b);

  glm::vec2 origin_{0.0f};  // x/z of the first cell's corner
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::vector<bool> road_;
};

}  // namespace platform
