#pragma once
// The scene's projector as the lit passes draw it: where its picture lies in the world and in what colour.
#include <glm/mat4x4.hpp>

#include "engine/Math.h"

namespace wh {
class Engine;
}

namespace wh::frontend {

/// The projector a frame draws, if any.
struct ProjectorLook {
  bool on = false;
  /// World point to the picture: x right and y toward the picture's top, -1..1 across it; z 0..1 along the
  /// projector's reach (outside: not lit).
  glm::mat4 toPicture{1};
  /// The marker's colour in linear light; alpha is its strength (0 when off).
  glm::vec4 color{0};
  /// Drawn on the minimap's picture only, not in the views from cameras.
  bool mapOnly = false;
};

/// The first active, enabled projector of the scene, placed by its object's world pose.
ProjectorLook projectorLook(const Engine& engine);

}  // namespace wh::frontend
