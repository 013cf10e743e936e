#pragma once
// The terrain's shape in the physics world: Bullet's heightfield over a generated height grid. Always static.
#include "engine/physics/Collider.h"
#include "packages/terrain/TerrainData.h"

namespace wh::terrain {

/// A static heightfield collider centred on its object; empty (no shape in the world) until it has data.
class TerrainCollider : public Collider {
 public:
  /// No grid yet: a placeholder far below the map.
  TerrainCollider() { setCenter({0, -10000, 0}); }
  /// Takes a finished grid; the world rebuilds the shape at its next step.
  void setData(TerrainDataRef data);
  /// The grid, or null.
  const TerrainDataRef& data() const { return data_; }

  /// Bullet heightfield scaled by the grid's cell size (and the object's scale); it keeps the grid alive.
  btCollisionShape* createShape(const Vec3& scale) const override;
  /// Resolution, cell size and a serial that changes with every new grid.
  Vec4 shapeParams() const override;
  /// Never part of a body.
  bool staticOnly() const override { return true; }

 private:
  TerrainDataRef data_;
  int serial_ = 0;
};

}  // namespace wh::terrain
