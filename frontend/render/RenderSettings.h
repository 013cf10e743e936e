#pragma once
// What each "Graphics" quality draws, and the light of the outdoor scene.
#include "engine/Math.h"

namespace wh::frontend {

/// One quality level's choices.
struct RenderQuality {
  const char* name;
  int msaaSamples;     ///< 0: no multisampling
  int shadowMapSize;   ///< texels along a side; 0: no shadows
  int shadowTaps;      ///< filtered shadow-map lookups per pixel (1 or 4)
  float shadowRadius;  ///< metres around the area ahead of the eye that the sun's map covers
  float drawDistance;  ///< metres; the fog is complete there, so nothing pops in
  float fogStart;      ///< metres from the eye where haze begins
  bool waterRipples;   ///< the water's ripples tilt its normals per pixel; without, only its swell does (per vertex)
  bool smoothEdges;    ///< a pass over the finished picture softens stair-stepped edges (instead of multisampling)
};

/// The quality for the engine's level: 0 low, 1 medium, 2 and above high.
RenderQuality renderQuality(int level);

/// The sun and the sky, in linear light.
struct Lighting {
  Vec3 toSun;  ///< unit vector toward the sun
  Vec3 sunColor;
  Vec3 skyAmbient;     ///< light from above
  Vec3 groundAmbient;  ///< light bounced from below
  Vec3 zenith;         ///< sky colour straight up
  Vec3 horizon;        ///< sky colour at the horizon, also the fog's colour
};

/// The direction toward the sun: afternoon, 35 degrees up, to the left of and a little ahead of a vehicle heading +Z.
Vec3 towardSun();
/// Light and sky for a camera whose background (an sRGB colour) sets the sky's hue.
Lighting lighting(const Color& background);

}  // namespace wh::frontend
