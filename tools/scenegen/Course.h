#pragma once
// A level's course: its terrain, the road's nodes and the road's centre line as the game will
// build it, with the queries that place things along and beside the road.

#include "Ground.h"
#include "LevelDesign.h"

#include "platform/terrain/PathCentreLine.h"

#include <glm/glm.hpp>

#include <vector>

namespace scenegen {

// A point of the road's centre line with its heading.
struct RoadSpot {
  glm::vec3 centre;  // on the road surface
  glm::vec2 along;   // unit x/z direction of travel
  glm::vec2 right;   // unit x/z direction across the road, to the driver's right
  float yaw;         // the heading as a rotation about y, degrees
  float progress;    // metres from the start
};

class Course {
 public:
  Course(Ground ground, std::vector<glm::vec2> nodes, float width);

  const TerrainPlan& terrain() const { return ground_.plan(); }
  const std::vector<glm::vec2>& nodes() const { return nodes_; }
  const platform::PathCentreLine& line() const { return line_; }
  float width() const { return width_; }
  float halfWidth() const { return width_ * 0.5f; }
  float length() const { return line_.length(); }

  RoadSpot spot(float progress) const;
  // A point beside the road: `lateral` metres to the right of the centre (left when negative).
  glm::vec2 beside(float progress, float lateral) const;
  // The ground there once the road is laid.
  glm::vec3 ground(glm::vec2 at) const;
  float distanceToRoad(glm::vec2 at) const;
  bool onTerrain(glm::vec2 at, float margin) const;
  // How far the road turns over the next `span` metres, radians.
  float turnAhead(float progress, float span) const;
  // The steepest climb of the road over 10 m, rise over run.
  float steepestGrade() const;

 private:
  size_t indexAt(float progress) const;

  Ground ground_;
  std::vector<glm::vec2> nodes_;
  float width_;
  platform::PathCentreLine line_;
};

// Lays the course of a level: deterministic for its design.
Course layCourse(const LevelDesign& design);

}  // namespace scenegen
