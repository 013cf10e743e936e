#pragma once
// Draws the scene's renderers with OpenGL 3.3: sun, sky light, shadows, fog, sky, multisampling by quality.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Render.h"
#include "frontend/CameraView.h"

namespace wh {
class Engine;
}

namespace wh::frontend {

/// A square of the level seen from straight above (the minimap's picture).
struct TopView {
  Vec2 centre{0, 0};   ///< world x/z at the picture's centre
  float heading = 0;   ///< degrees of yaw that point up in the picture
  float width = 120;   ///< world metres across the picture
  float height = 120;  ///< world metres from its bottom to its top
};

/// What the last frame drew.
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  long long vertices = 0;   ///< vertices submitted by every pass (each instance's indices)
  long long fragments = 0;  ///< samples of the main view that passed the depth test, counted a frame late
  int shadowCasters = 0;
  int models = 0;  ///< model meshes held on the GPU
};

/// The 3D pass of a frame. Needs a current OpenGL 3.3 core context from `init` to `shutdown`.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Compiles the shaders; false with `error` set when the context cannot.
  bool init(std::string& error);
  /// Collects the frame's renderers and the sky's colour from the active camera, for the passes below.
  void gather(const Engine& engine);
  /// Plans the view from the active camera for a picture of this size at this "Graphics" quality level (0 low,
  /// 1 medium, 2 and above high) and draws the sun's shadow map, so the rasteriser works on it meanwhile.
  void prepare(const Engine& engine, int width, int height, int qualityLevel);
  /// Draws the prepared view. What is drawn next (the UI) lands on the same picture; `finish` puts it in the
  /// window.
  void render();
  /// Resolves a multisampled picture into the window's framebuffer (nothing to do without multisampling).
  void finish();
  /// Draws what `gather` collected from above into a texture of this many pixels; returns the OpenGL texture
  /// name, 0 when there is none. Done before `render`, the picture is ready by the time the UI shows it.
  unsigned renderTopView(const TopView& view, int width, int height);
  /// Draws what `gather` collected through `camera` (active or not: the rear-view inset's) into a texture of
  /// this many pixels, lit and fogged as the main view but without its shadows; returns the OpenGL texture name,
  /// 0 when there is none. Done before `render`, like the top view.
  unsigned renderCameraView(const Camera& camera, int width, int height);
  /// Frees the GPU objects (while the context is still current).
  void shutdown();
  const RenderStats& stats() const { return stats_; }

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
  RenderStats stats_;
};

}  // namespace wh::frontend
