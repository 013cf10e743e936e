#pragma once
// Draws every active Renderer of the scene with OpenGL 3.3 and one directional light.
#include <memory>
#include <string>

#include "engine/Render.h"
#include "frontend/CameraView.h"

namespace wh {
class Engine;
}

namespace wh::frontend {

/// The 3D pass of a frame. Needs a current OpenGL 3.3 core context from `init` to `shutdown`.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Compiles the shader and uploads the shapes; false with `error` set when the context cannot.
  bool init(std::string& error);
  /// Clears the viewport to the camera's background and draws the scene from the active camera.
  void render(const Engine& engine, int width, int height);
  /// Frees the GPU objects (while the context is still current).
  void shutdown();

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace wh::frontend
