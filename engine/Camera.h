#pragma once
// A view into the scene: the frontend draws from the active camera with the highest depth.
#include "engine/Component.h"
#include "engine/Math.h"

namespace wh {

class Engine;

/// A perspective camera looking along its object's forward axis (+Z), up along +Y.
class Camera : public Component {
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  /// Distances of the near and far clipping planes.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Among active cameras the one with the highest depth is drawn (on a tie, the one created last).
  float depth = 0;
  /// What shows where nothing is drawn.
  Color backgroundColor{0.52f, 0.72f, 0.90f, 1};

  /// The camera the frontend draws from: the active one with the highest depth (on a tie, the one created last).
  static Camera* drawn(const Engine& engine);
};

}  // namespace wh
