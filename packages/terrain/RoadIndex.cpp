#include "packages/terrain/RoadIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wh::terrain {

namespace {
// Rounding at a bucket's edge must never leave a road out: every reach is widened by this much.
constexpr float kSlack = 1;

float reachOf(const RoadCut& r) { return std::max(r.width / 2 + std::max(r.shoulder, 0.0f), 0.0f) + kSlack; }
}  // namespace

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

RoadIndex::RoadIndex(const std::vector<RoadCut>& roads) : roads_(roads) {
  if (roads.empty()) return;
  float maxX = -std::numeric_limits<float>::infinity(), maxZ = maxX;
  minX_ = minZ_ = std::numeric_limits<float>::infinity();
  for (const RoadCut& r : roads) {
    const float reach = reachOf(r);
    minX_ = std::min({minX_, r.from.x - reach, r.to.x - reach});
    minZ_ = std::min({minZ_, r.from.y - reach, r.to.y - reach});
    maxX = std::max({maxX, r.from.x + reach, r.to.x + reach});
    maxZ = std::max({maxZ, r.from.y + reach, r.to.y + reach});
  }
  // A road of absurd extent (or not a number) is measured the slow way rather than sizing a huge grid.
  constexpr float kLargest = 1 << 20;
  if (!(maxX - minX_ < kLargest && maxZ - minZ_ < kLargest)) {
    everyRoad_ = true;
    all_.resize(roads.size());
    for (uint32_t i = 0; i < roads.size(); ++i) all_[i] = i;
    return;
  }
  cols_ = static_cast<int>((maxX - minX_) / kBucketSize) + 1;
  rows_ = static_cast<int>((maxZ - minZ_) / kBucketSize) + 1;
  buckets_.resize(static_cast<size_t>(cols_) * rows_);
  for (uint32_t i = 0; i < roads.size(); ++i) {
    const RoadCut& r = roads[i];
    const float reach = reachOf(r);
    const Vec2 dir = r.to - r.from;
    const float len = glm::length(dir);
    // Buckets near the strip only (not its whole bounding box): a long diagonal road fills few of them.
    const int z0 = bucketZ(std::min(r.from.y, r.to.y) - reach), z1 = bucketZ(std::max(r.from.y, r.to.y) + reach);
    const int x0 = bucketX(std::min(r.from.x, r.to.x) - reach), x1 = bucketX(std::max(r.from.x, r.to.x) + reach);
    for (int bz = z0; bz <= z1; ++bz)
      for (int bx = x0; bx <= x1; ++bx) {
        const Vec2 centre{minX_ + (static_cast<float>(bx) + 0.5f) * kBucketSize,
                          minZ_ + (static_cast<float>(bz) + 0.5f) * kBucketSize};
        // Half a bucket's diagonal, so any point of the bucket within `reach` of the road is counted.
        const float halfDiagonal = 0.7072f * kBucketSize;
        if (len > 0 && segmentDistance(centre, r.from, r.to) > reach + halfDiagonal) continue;
        buckets_[static_cast<size_t>(bz) * cols_ + bx].push_back(i);
      }
  }
}

bool RoadIndex::inside(float x, float z) const {
  return x >= minX_ && z >= minZ_ && x < minX_ + static_cast<float>(cols_) * kBucketSize &&
         z < minZ_ + static_cast<float>(rows_) * kBucketSize;
}

int RoadIndex::bucketX(float x) const {
  return std::clamp(static_cast<int>(std::floor((x - minX_) / kBucketSize)), 0, cols_ - 1);
}
int RoadIndex::bucketZ(float z) const {
  return std::clamp(static_cast<int>(std::floor((z - minZ_) / kBucketSize)), 0, rows_ - 1);
}

const std::vector<uint32_t>& RoadIndex::near(float x, float z) const {
  if (everyRoad_) return all_;
  if (buckets_.empty() || !inside(x, z)) return all_;
  return buckets_[static_cast<size_t>(bucketZ(z)) * cols_ + bucketX(x)];
}

float RoadIndex::bruteForce(float x, float z) const {
  float best = std::numeric_limits<float>::infinity();
  for (const RoadCut& r : roads_) best = std::min(best, segmentDistance({x, z}, r.from, r.to) - r.width / 2);
  return best;
}

float RoadIndex::roadDistance(float x, float z) const {
  if (everyRoad_ || buckets_.empty() || !inside(x, z)) return bruteForce(x, z);
  // Rings of buckets outward from the point's. A road listed in none of the buckets within ring k is more than
  // k buckets plus its own reach away, so beyond k * kBucketSize once its half width is taken off: the search
  // stops as soon as the best found is no farther than that.
  const int cx = bucketX(x), cz = bucketZ(z);
  const int widest = std::max({cx, cols_ - 1 - cx, cz, rows_ - 1 - cz});
  float best = std::numeric_limits<float>::infinity();
  const std::vector<RoadCut>& roads = roads_;
  for (int k = 0; k <= widest; ++k) {
    for (int bz = cz - k; bz <= cz + k; ++bz) {
      if (bz < 0 || bz >= rows_) continue;
      const bool edgeRow = bz == cz - k || bz == cz + k;
      for (int bx = cx - k; bx <= cx + k; bx += edgeRow ? 1 : 2 * k) {
        if (bx >= 0 && bx < cols_)
          for (uint32_t i : buckets_[static_cast<size_t>(bz) * cols_ + bx]) {
            const RoadCut& r = roads[i];
            best = std::min(best, segmentDistance({x, z}, r.from, r.to) - r.width / 2);
          }
        if (k == 0) break;
      }
    }
    if (best <= static_cast<float>(k) * kBucketSize) return best;
  }
  return best;
}

}  // namespace wh::terrain
