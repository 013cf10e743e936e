#include "packages/terrain/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

namespace wh::terrain {

namespace {

// Bullet reads the heights in place, so the shape holds the grid for as long as it exists.
class OwningHeightfield : public btHeightfieldTerrainShape {
 public:
  explicit OwningHeightfield(TerrainDataRef d)
      : btHeightfieldTerrainShape(d->resolution, d->resolution, d->heights.data(), d->minHeight, d->maxHeight, 1,
                                  false),
        data_(std::move(d)) {
    buildAccelerator();  // rays across the map walk the grid instead of testing every triangle under them
  }

 private:
  TerrainDataRef data_;
};

// Stands in while there is no grid yet: a tiny box far below the map, so the world has a shape to hold.
btCollisionShape* placeholder() { return new btBoxShape(btVector3(0.01f, 0.01f, 0.01f)); }

}  // namespace

void TerrainCollider::setData(TerrainDataRef data) {
  data_ = std::move(data);
  ++serial_;
  // Bullet centres the heightfield on the middle of its height range.
  setCenter(data_ ? Vec3(0, 0.5f * (data_->minHeight + data_->maxHeight), 0) : Vec3(0, -10000, 0));
  changed();  // a new grid is a new shape even where the centre stays
}

btCollisionShape* TerrainCollider::createShape(const Vec3& scale) const {
  if (!data_ || data_->resolution < 2) return placeholder();
  auto* s = new OwningHeightfield(data_);
  s->setLocalScaling(btVector3(data_->cellSize * scale.x, scale.y, data_->cellSize * scale.z));
  return s;
}

Vec4 TerrainCollider::shapeParams() const {
  if (!data_) return {0, 0, static_cast<float>(serial_), 0};
  return {static_cast<float>(data_->resolution), data_->cellSize, static_cast<float>(serial_), 0};
}

}  // namespace wh::terrain
