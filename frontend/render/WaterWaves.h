#pragma once
// The waves that move the water's surface: a few summed directional sines, as the water shader reads them.
#include <array>

#include "engine/Math.h"

namespace wh::frontend {

/// One directional wave on the ground plane.
struct Wave {
  Vec2 direction;  ///< unit (x, z), the way its crests travel
  float length;    ///< metres from crest to crest
  float height;    ///< metres the surface rises above its trough, half the crest-to-trough (0: normals only)
  float slope;     ///< how far it tilts the normal, drawn steeper than its height would for the light's sake
};

inline constexpr int kWaves = 4;
using WaveSet = std::array<Wave, kWaves>;

/// The long swell: moves the grid's vertices and tilts the normals everywhere.
const WaveSet& swellWaves();
/// The short ripples: tilt the normals per pixel only, on medium and high.
const WaveSet& rippleWaves();

/// Radians per metre across the crests.
float waveNumber(const Wave& w);
/// Radians per second: deep-water waves, longer ones faster, slowed for a sheltered lake.
float waveFrequency(const Wave& w);
/// Each wave's phase `seconds` into the run, wrapped into [0, 2π): the shader's sines keep their precision
/// however long the game has run.
std::array<float, kWaves> wavePhases(const WaveSet& waves, double seconds);

}  // namespace wh::frontend
