#pragma once
// Builds a terrain grid from its desc row by row, so the work can run at once or a few rows per frame.
#include <memory>

#include "packages/terrain/RoadIndex.h"
#include "packages/terrain/TerrainData.h"
#include "packages/terrain/TerrainPlan.h"

namespace wh::terrain {

class TerrainLayer;

/// Heights, then layers, for one desc; deterministic for a given desc and seed.
class TerrainBuilder {
 public:
  /// How a point finds the roads that cut the ground under it: those in its bucket of the road index, or every
  /// road of the desc (the slow way, the same numbers).
  enum class RoadLookup { Indexed, EveryRoad };
  /// Starts a build; `layer` paints the samples (grass everywhere when null).
  TerrainBuilder(TerrainSpec desc, const TerrainLayer* layer, RoadLookup lookup = RoadLookup::Indexed);

  /// Builds heights only: every sample stays grass. Layers only colour the drawn ground, so a run with no window
  /// skips them. Call before the first step.
  void leaveUnpainted() { painted_ = false; }
  /// Builds up to `rows` more rows of heights (then of layers); true once the grid is complete.
  bool step(int rows);
  /// True when every row has heights and layers.
  bool done() const { return painted_ ? layerRow_ >= spec_.resolution : heightRow_ >= spec_.resolution; }
  /// Share of the work done, 0..1.
  float progress() const;
  /// The finished grid (null before done()).
  TerrainDataRef result() const { return done() ? data_ : nullptr; }

  /// The height the desc asks for at a local X/Z point (relief, edge hills and cuts; no grid needed).
  float heightAt(float x, float z) const;
  /// Distance from a point to the nearest road's centre line, minus half its width (negative on the road).
  float roadDistance(float x, float z) const;

 private:
  float noise(float x, float z) const;
  float lattice(int ix, int iz, uint64_t octave) const;
  void paintRow(int iz);

  TerrainSpec spec_;
  const TerrainLayer* layer_;
  std::unique_ptr<const RoadIndex> index_;  // null: every road is measured
  std::shared_ptr<TerrainData> data_;
  int heightRow_ = 0, layerRow_ = 0;
  bool painted_ = true;
};

}  // namespace wh::terrain
