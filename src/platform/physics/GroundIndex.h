#pragma once
// What solid things a short ray near the ground can meet, found without Bullet's broadphase:
// the terrains, the static colliders on a coarse grid and the bodies, each by its bounds. A
// wheel's ray that can meet nothing but one terrain is cast against that terrain alone, which
// gives the hit the world's own ray test would give; anything less clear-cut is left to the
// world's ray test.

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace platform {

class BodyTable;
class StaticTable;
class TerrainTable;
class TriggerTable;

class GroundIndex {
 public:
  struct Tables {
    const BodyTable& bodies;
    const StaticTable& statics;
    const TerrainTable& terrains;
    const TriggerTable& triggers;
  };
  GroundIndex(const btCollisionWorld& world, Tables tables);

  // Bodies move in every step and when the game places them: their bounds are read again on
  // the next query.
  void forgetBodies() { bodiesRead_ = false; }
  // Builds the grid again when static colliders joined, left or moved since the last call.
  void followStatics();

  // What a segment from `from` to `to` can meet, `self` left out.
  struct Reach {
    bool decided = false;                        // false: only the world's ray test can say
    const btCollisionObject* terrain = nullptr;  // when decided: the one thing in reach, if any
  };
  Reach reach(const btVector3& from, const btVector3& to, const btCollisionObject& self) const;

 private:
  struct Box {
    btVector3 min, max;
    const btCollisionObject* object;
  };
  void readBodies() const;
  bool staticNear(const Box& ray) const;
  bool bodyNear(const Box& ray, const btCollisionObject& self) const;
  int cellColumn(float x) const;
  int cellRow(float z) const;

  const btCollisionWorld& world_;
  Tables tables_;

  // Static colliders: boxes bucketed by the grid cells their bounds cover, cell by cell.
  uint64_t staticsVersion_ = 0;
  std::vector<Box> statics_;
  std::vector<uint32_t> cellStart_;  // per cell, into cellBoxes_; one more at the end
  std::vector<uint32_t> cellBoxes_;
  float gridX_ = 0.0f, gridZ_ = 0.0f, cellX_ = 1.0f, cellZ_ = 1.0f;
  int columns_ = 0, rows_ = 0;

  // Bodies: the bounds of their shapes where they stand now, read once between moves.
  mutable std::vector<Box> bodies_;
  mutable bool bodiesRead_ = false;
  mutable bool allKnown_ = false;  // every object in the world belongs to one of the tables
};

}  // namespace platform
