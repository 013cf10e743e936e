#pragma once
// Which camera a frame is drawn from, and its view and projection.
#include <glm/mat4x4.hpp>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace wh {
class Engine;
}

namespace wh::frontend {

/// What one frame is seen through. View space is OpenGL's: +X right, +Y up, looking down -Z.
struct View {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  Vec3 eye{0, 0, 0};
  Color background{0.52f, 0.72f, 0.90f, 1};
};

/// The active, enabled camera with the highest depth (the one created last on a tie), or nullptr.
Camera* activeCamera(const Engine& engine);

/// The view through `camera` for a viewport of this width / height; the default view (looking at the origin
/// from behind and above) when `camera` is null. The far plane comes no farther than `farLimit`.
View makeView(const Camera* camera, float aspect, float farLimit = 1e30f);

}  // namespace wh::frontend
