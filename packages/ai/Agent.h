#pragma once
// AI agent package: one computer driver. It moves its body (a car with a kinematic rigid body) along the lanes
// of a road network, choosing a way at each junction, keeping to each road's speed limit, slowing for bends and
// resting its wheels on whatever ground is below. It only drives while its rig's object is active.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "packages/ai/RoadNetwork.h"

namespace wh::ai {

/// Driving style of an agent.
struct AgentSettings {
  float acceleration = 2.5f;   ///< m/s² when speeding up
  float braking = 5.0f;        ///< m/s² when slowing down
  float maxYawRate = 70;       ///< degrees per second of turning
  float lookahead = 7;         ///< metres ahead along the lane that the agent steers at
  float cornerSpeed = 4.5f;    ///< m/s through a right-angle turn
  float groundProbe = 1.0f;    ///< metres above the body's origin from which it looks for the ground
  float keepOutMargin = 3.5f;  ///< metres the body's origin stays off a keep-out area: half a car and a little
};

/// The driver itself; owned by an AgentRig.
class Agent {
 public:
  /// The object the agent moves (the car's root).
  ObjectRef body;
  /// The roads it drives on.
  Ref<RoadNetwork> network;
  /// Nodes to visit in order after the start leg; empty: a free choice at every junction. With `loopRoute` the
  /// list starts over when done, otherwise the choice is free from then on.
  std::vector<int> route;
  bool loopRoute = true;
  /// Lane kept (0 nearest the centre line).
  int lane = 0;
  AgentSettings settings;

  /// Puts the body on `leg`, `s` metres along, facing along it, and forgets earlier plans.
  void placeOn(const Leg& leg, float s);
  /// One step of `dt` seconds of the agent's clock; does nothing for dt <= 0 (the clock stopped or runs back).
  /// Free junction choices draw from `random`.
  void drive(double dt, std::mt19937_64& random);
  /// Stops at once (the rig went inactive): speed 0.
  void halt() { speed_ = 0; }

  /// Current speed, m/s.
  float speed() const { return speed_; }
  /// The leg being driven.
  const Leg& leg() const { return leg_; }
  /// Metres along the leg.
  float along() const { return s_; }
  /// Legs chosen beyond the current one (at most two are planned ahead).
  const std::deque<Leg>& plan() const { return plan_; }

 private:
  void planAhead(std::mt19937_64& random);
  Leg choose(const Leg& from, std::mt19937_64& random);
  Vec3 pointAhead(float distance) const;
  float targetSpeed() const;
  bool clearOfKeepOut(const Leg& l) const;
  float keepOutAhead(float reach) const;

  Leg leg_;
  float s_ = 0;
  float speed_ = 0;
  std::deque<Leg> plan_;
  size_t routeIndex_ = 0;
};

}  // namespace wh::ai
