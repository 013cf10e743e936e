#include "packages/vehicle/PathPrediction.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Trailer.h"

namespace wh::vehicle {

namespace {

// Mean z and widest |x| of the wheels that match `pick`; false when none do.
template <class Pick>
bool axle(const std::vector<Wheel>& wheels, const Object& frame, Pick pick, float& z, float& halfTrack,
          float* spread = nullptr) {
  float sum = 0, lo = 1e9f, hi = -1e9f;
  int n = 0;
  for (const Wheel& w : wheels) {
    const Object* o = w.object.get();
    if (!o || !pick(w)) continue;
    const Vec3 p = positionIn(*o, frame);
    sum += p.z;
    lo = std::min(lo, p.z);
    hi = std::max(hi, p.z);
    halfTrack = std::max(halfTrack, std::fabs(p.x));
    ++n;
  }
  if (n) z = sum / static_cast<float>(n);
  if (n && spread) *spread = hi - lo;
  return n > 0;
}

Vec2 along(float heading) { return {std::sin(heading), std::cos(heading)}; }

}  // namespace

float PathGeometry::turningWheelbase() const {
  const float l = std::max(0.1f, wheelbase());
  return l + rearSpread * rearSpread / (4 * l);
}

PathGeometry pathGeometryOf(const CarController& car, const Trailer* trailer) {
  PathGeometry g;
  const Object& truck = car.gameObject();
  float track = 0;
  axle(
      car.wheels, truck, [](const Wheel& w) { return w.steer; }, g.frontAxleZ, track);
  axle(
      car.wheels, truck, [](const Wheel& w) { return !w.steer; }, g.rearAxleZ, track, &g.rearSpread);
  if (track > 0) g.halfTrack = track;
  if (trailer && trailer->hitched()) {
    float z = 0, trailerTrack = 0;
    if (axle(
            trailer->wheels, trailer->gameObject(), [](const Wheel&) { return true; }, z, trailerTrack)) {
      g.hasTrailer = true;
      g.hitchZ = trailer->hitchOnTractor.z;
      g.trailerLength = std::max(0.5f, trailer->kingpin.z - z);
      if (trailerTrack > 0) g.trailerHalfTrack = trailerTrack;
    }
  }
  return g;
}

PredictedPath predictPath(const PathGeometry& g, float steerDeg, float articulationDeg, float distance, float step) {
  PredictedPath out;
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(distance) / std::max(step, 0.01f))));
  const float ds = distance / static_cast<float>(steps);
  // Turn rate per metre of the rear axle: the bicycle model's tan(δ)/L.
  const float curvature = std::tan(glm::radians(std::clamp(steerDeg, -80.0f, 80.0f))) / g.turningWheelbase();
  // The hitch sits this far behind the rear axle (negative: ahead of it).
  const float hitchBehind = g.rearAxleZ - g.hitchZ;

  Vec2 rear{0, g.rearAxleZ};
  float heading = 0;
  float trailerHeading = glm::radians(articulationDeg);
  auto trailerAxle = [&] {
    const Vec2 hitch = rear - hitchBehind * along(heading);
    return hitch - g.trailerLength * along(trailerHeading);
  };
  out.tractor.reserve(static_cast<size_t>(steps) + 1);
  out.tractor.push_back({rear, heading});
  if (g.hasTrailer) out.trailer.push_back({trailerAxle(), trailerHeading});

  // Midpoint steps: a quarter-metre step stays within millimetres of the exact arc.
  for (int i = 0; i < steps; ++i) {
    const float turn = curvature * ds;
    const float mid = heading + 0.5f * turn;
    if (g.hasTrailer) {
      // The trailer's axle has no side slip: its heading turns with the hitch's sideways speed.
      auto rate = [&](float h1, float h2) {
        const float rel = h1 - h2;
        return (std::sin(rel) - hitchBehind * curvature * std::cos(rel)) / g.trailerLength;
      };
      const float k1 = rate(heading, trailerHeading);
      const float k2 = rate(mid, trailerHeading + 0.5f * ds * k1);
      trailerHeading += ds * k2;
    }
    rear += ds * along(mid);
    heading += turn;
    out.tractor.push_back({rear, heading});
    if (g.hasTrailer) out.trailer.push_back({trailerAxle(), trailerHeading});
  }
  return out;
}

}  // namespace wh::vehicle
