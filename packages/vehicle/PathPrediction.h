#pragma once
// Where a vehicle (and its trailer) goes if the steering stays as it is: a kinematic bicycle model for the
// tractor and the off-axle-hitch trailer model, integrated over the ground in the vehicle's own frame. The
// reversing guides draw it; it holds no state and needs no physics.
#include <vector>

#include "engine/Math.h"

namespace wh::vehicle {

class CarController;
class Trailer;

/// What the model needs of a vehicle, in the tractor's local space (x right, z forward).
struct PathGeometry {
  float frontAxleZ = 0;    ///< mean z of the steered wheels
  float rearAxleZ = 0;     ///< mean z of the fixed wheels: the point that moves without side slip
  float rearSpread = 0;    ///< z from the first fixed axle to the last (a tandem's spread; 0 for one axle)
  float halfTrack = 1.0f;  ///< half the distance between the outer wheels, for the guide lines
  bool hasTrailer = false;
  float hitchZ = 0;         ///< tractor-local z of the fifth wheel
  float trailerLength = 0;  ///< kingpin to the trailer's (mean) axle, along the trailer
  float trailerHalfTrack = 1.0f;
  /// Front to rear axle.
  float wheelbase() const { return frontAxleZ - rearAxleZ; }
  /// The wheelbase the vehicle turns as if it had: a tandem's two axles scrub against each other and turn it
  /// wider, as a single axle farther back by spread² / (4 · wheelbase) would (equal tyres on both axles).
  float turningWheelbase() const;
};

/// One sample along a predicted path, in the tractor's local ground plane at the moment of the prediction.
struct PathPoint {
  Vec2 position{0, 0};  ///< x right, y forward (the tractor's local x and z)
  float heading = 0;    ///< radians from forward towards the right
};

/// The predicted paths: the tractor's rear axle and the trailer's axle, from where they are now.
struct PredictedPath {
  std::vector<PathPoint> tractor;
  std::vector<PathPoint> trailer;  ///< empty without a trailer
};

/// Reads the model's geometry from a car controller's wheels and, when given, its trailer.
PathGeometry pathGeometryOf(const CarController& car, const Trailer* trailer);

/// Predicts `distance` metres of travel (negative: backwards) at a fixed steering angle (degrees, positive to the
/// right), with the trailer swung `articulationDeg` as Trailer::articulation() reports it. Samples every `step`
/// metres, the start included.
PredictedPath predictPath(const PathGeometry& g, float steerDeg, float articulationDeg, float distance,
                          float step = 0.25f);

}  // namespace wh::vehicle
