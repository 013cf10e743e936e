#pragma once
// The colours models share, so trims, glass and lamps read the same on every vehicle.
#include "engine/mesh/Paint.h"

namespace wh::models {

using mesh::Paint;

inline const Paint kRubber = Paint::of({0.06f, 0.06f, 0.07f, 1});
inline const Paint kRim = Paint::of({0.72f, 0.73f, 0.75f, 1});
inline const Paint kHub = Paint::of({0.35f, 0.36f, 0.38f, 1});
inline const Paint kTrim = Paint::of({0.12f, 0.12f, 0.13f, 1});  // bumpers, grilles, mirrors, rails
inline const Paint kSteel = Paint::of({0.3f, 0.31f, 0.33f, 1});  // chassis, axles
inline const Paint kChrome = Paint::of({0.8f, 0.82f, 0.85f, 1});
inline const Paint kLens = Paint::of({0.85f, 0.85f, 0.8f, 1});           // an unlit head lamp
inline const Paint kAmber = Paint::of({0.8f, 0.45f, 0.05f, 1});          // an unlit indicator
inline const Paint kTail = Paint::of({0.55f, 0.05f, 0.05f, 1});          // tail lamps
inline const Paint kGlass = Paint::painted();                            // glass takes its material's colour
inline const Paint kPaint = Paint::painted();                            // body paint from the material
inline const Paint kPaintShade = Paint::painted(0.82f);                  // a darker shade of the same paint
inline const Paint kFixedGlass = Paint::of({0.15f, 0.2f, 0.25f, 0.8f});  // glass on parts painted otherwise
inline const Paint kWood = Paint::of({0.45f, 0.3f, 0.17f, 1});
inline const Paint kCanvas = Paint::of({0.55f, 0.5f, 0.35f, 1});
/// A lamp's own lens when lit: white taken over by its material's colour, glowing.
inline const Paint kLampLit{{1, 1, 1, 1}, 1, 1};

}  // namespace wh::models
