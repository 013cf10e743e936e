#pragma once
// The terrain generator: builds the current area's grid, at once or a few rows per frame, then hands it to the
// area's heightfield collider and draws it.
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Mesh.h"
#include "packages/terrain/TerrainBuilder.h"

namespace wh::terrain {

/// Sits on the area's object (with a TerrainArea and a TerrainCollider).
class TerrainGenerator : public Component {
 public:
  /// Rows built per frame when spread over frames.
  int rowsPerFrame = 24;
  /// Metres between drawn vertices (the drawn mesh is coarser than the physics grid).
  float drawSpacing = 8;

  /// Generates the area's terrain: all of it now (`instant`) or spread over the next frames. A second call
  /// while one is running starts over. An instant build of the same ground as the last one finished in this run
  /// takes that one. Headless, the ground is neither painted nor drawn.
  void generate(bool instant);
  /// True while a spread-out build is under way.
  bool generating() const { return builder_ != nullptr; }
  /// Number of grids finished so far.
  int generatedCount() const { return finished_; }
  /// Share of the current build done, 0..1 (1 when idle after a build).
  float progress() const { return builder_ ? builder_->progress() : (finished_ ? 1.0f : 0.0f); }

  /// Continues a spread-out build.
  void Update() override;

 private:
  void finish();
  void install(const TerrainDataRef& data, const MeshRef& mesh);
  int drawStride(float cellSize) const;

  std::unique_ptr<TerrainBuilder> builder_;
  int finished_ = 0;
};

/// Colour of a ground layer in the drawn terrain.
Color layerColor(Layer l);

}  // namespace wh::terrain
