#pragma once
// The water's own program: the swell lifts the grid's vertices, ripples tilt the normals per pixel, and the
// surface reflects the sky by how grazing it is seen (a fresnel term), with the sun glinting on it where nothing
// stands between the sun and the water.
#include <string>

#include <glm/mat4x4.hpp>

#include "engine/Math.h"
#include "frontend/render/Gl.h"
#include "frontend/render/RenderSettings.h"

namespace wh::frontend {

/// One view's water: where it is seen from, under which light, at which moment.
struct WaterView {
  glm::mat4 viewProjection{1};
  Vec3 eye{0, 0, 0};
  float fogStart = 0, fogEnd = 1;  ///< metres from the eye, as the lit pass uses them
  double seconds = 0;              ///< how far the waves have run
  bool ripples = true;             ///< per-pixel ripples (off on low: the swell's normals from the vertices only)
  glm::mat4 shadowMatrix{1};       ///< world to the sun's shadow map, as the lit pass uses it
  GLuint shadowMap = 0;            ///< the sun's depth map; 0: the view draws no shadows
};

/// Compiles, sets up and frees the water program. Needs the GL context current for every call.
class WaterProgram {
 public:
  /// Compiles the program; false with `error` set when the driver refuses it.
  bool init(std::string& error);
  /// Makes the program current for this view under `light`; the caller then draws the water's batches blended.
  void use(const WaterView& view, const Lighting& light) const;
  /// Frees the program.
  void release();

 private:
  GLuint program_ = 0;
  GLint viewProjection_ = -1, eye_ = -1, toSun_ = -1, sunColor_ = -1, skyAmbient_ = -1, zenith_ = -1, horizon_ = -1,
        fog_ = -1, shadowMatrix_ = -1, shadowMap_ = -1, shadowOn_ = -1, swell_ = -1, swellSlope_ = -1, swellPhase_ = -1,
        ripple_ = -1, ripplePhase_ = -1, ripples_ = -1;
};

}  // namespace wh::frontend
