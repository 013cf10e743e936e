#pragma once
// AI agent package: the roads traffic drives on. Nodes are junctions (or bends); a road joins two nodes and has
// lanes in one or both directions and its own speed limit.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace wh::ai {

/// One road between two nodes.
struct Road {
  int from = 0, to = 0;      ///< node indices
  int lanes = 1;             ///< lanes per direction
  float laneWidth = 3.5f;    ///< metres
  float speedLimit = 11.1f;  ///< metres per second (40 km/h)
  bool oneWay = false;       ///< only from `from` to `to`
};

/// A way along a road: the road and the direction of travel.
struct Leg {
  int road = -1;
  bool reverse = false;  ///< travelling from `to` to `from`
  bool operator==(const Leg&) const = default;
};

/// A stretch of ground agents keep out of: a rectangle on X/Z, `halfSize` (across, along) turned by `yaw` degrees
/// about the vertical.
struct KeepOut {
  Vec2 centre{0, 0};
  Vec2 halfSize{0, 0};
  float yaw = 0;
  /// How far a ground point (x, z) lies outside, metres (the larger of across and along); negative inside.
  float outside(const Vec2& p) const;
  /// Whether a ground point lies inside, grown by `margin` metres all round.
  bool contains(const Vec2& p, float margin = 0) const { return outside(p) <= margin; }
};

/// The road graph of a level, on one scene object; agents find it by reference.
class RoadNetwork : public Component {
 public:
  /// Junction and bend positions, world space.
  std::vector<Vec3> nodes;
  /// Roads between them.
  std::vector<Road> roads;

  /// Areas no agent drives into: routes are chosen round them, and a car whose lane leads in stops before it.
  std::vector<KeepOut> keepOut;

  /// Adds a node; returns its index.
  int addNode(const Vec3& p);
  /// Adds a road; returns its index.
  int addRoad(const Road& r);

  /// Node a leg starts / ends at.
  int startNode(const Leg& l) const;
  int endNode(const Leg& l) const;
  /// Length of a leg's road, metres.
  float length(const Leg& l) const;
  /// Unit direction of travel along a leg (X/Z plane).
  Vec3 direction(const Leg& l) const;
  /// Sideways offset of lane `lane` from the road's centre line, to the right of travel, metres.
  float laneOffset(const Leg& l, int lane) const;
  /// World point `s` metres along lane `lane` of a leg (at node height, interpolated).
  Vec3 lanePoint(const Leg& l, int lane, float s) const;
  /// Legs that leave the end of `l`, other than straight back along it; that U-turn only at a dead end.
  std::vector<Leg> exits(const Leg& l) const;
  /// Metres from `s` along lane `lane` of a leg, looking at most `reach` ahead, to where it first comes within
  /// `margin` of a keep-out area; negative when it does not before the leg (or the reach) ends. A car already that
  /// close gets 0 while the lane leads further in, and may drive on when it leads out.
  float distanceToKeepOut(const Leg& l, int lane, float s, float margin, float reach) const;
  /// The leg from node `a` to node `b` if a road allows it.
  bool legBetween(int a, int b, Leg& out) const;
};

}  // namespace wh::ai
