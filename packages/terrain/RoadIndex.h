#pragma once
// The roads of a terrain in a uniform grid of buckets, so a point is measured only against the roads near it.
#include <cstdint>
#include <vector>

#include "packages/terrain/TerrainPlan.h"

namespace wh::terrain {

/// Each bucket lists, in the roads' own order, every road whose cut (its width and shoulder) may reach the bucket.
class RoadIndex {
 public:
  /// Metres along a bucket's side.
  static constexpr float kBucketSize = 32;

  RoadIndex() = default;
  explicit RoadIndex(const std::vector<RoadCut>& roads);

  /// The roads whose cut may reach (x, z), in the order given; empty far from every road.
  const std::vector<uint32_t>& near(float x, float z) const;
  /// Distance from (x, z) to the nearest road's centre line minus half its width, exactly as measuring every
  /// road would give it (infinity with no roads).
  float roadDistance(float x, float z) const;

 private:
  bool inside(float x, float z) const;
  int bucketX(float x) const;
  int bucketZ(float z) const;
  float bruteForce(float x, float z) const;

  std::vector<RoadCut> roads_;
  float minX_ = 0, minZ_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<std::vector<uint32_t>> buckets_;  // row-major, row = Z
  bool everyRoad_ = false;                      // roads too far apart for buckets: every point meets every road
  std::vector<uint32_t> all_;                   // empty unless everyRoad_
};

/// Distance from `p` to the segment from `a` to `b`.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b);

}  // namespace wh::terrain
