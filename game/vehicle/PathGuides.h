#pragma once
// The predicted-path lines on the ground: thin glowing strips left and right of each predicted wheel track,
// drawn by the scene renderer like any other box, so they show in the main view and the rear-view inset alike.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "packages/vehicle/PathPrediction.h"

namespace wh {
class Engine;
class Transform;
}  // namespace wh

namespace wh::kit {

/// A fixed pool of strip objects placed along a predicted path.
class PathGuides {
 public:
  /// Strips per line; each line of a predicted path gets at most this many.
  static constexpr int kStrips = 16;

  /// Creates the strips (hidden) as children of `parent`, once.
  void build(Engine& engine, Object& parent);
  /// Lays the strips along `path`, as predicted from `tractor` (the tractor's transform at the prediction),
  /// `groundY` below the tractor's origin in its own frame.
  void show(const vehicle::PredictedPath& path, const vehicle::PathGeometry& g, const Transform& tractor,
            float groundY);
  /// Hides every strip.
  void hide();
  /// Strips showing now (tests read it).
  int shown() const { return shown_; }

 private:
  void lay(const std::vector<vehicle::PathPoint>& line, float halfTrack, const Transform& tractor, float groundY,
           size_t& next);
  std::vector<Ref<Renderer>> strips_;
  int shown_ = 0;
};

}  // namespace wh::kit
