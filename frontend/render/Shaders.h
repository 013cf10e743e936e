#pragma once
// GLSL sources of the 3D passes. Vertex attributes and the per-instance layout are shared by every program.
namespace wh::frontend::shaders {

/// Attribute locations: per vertex 0-3, per instance 4-9 (the model matrix's four columns, colour, parameters).
enum Location : unsigned {
  kPosition = 0,
  kNormal = 1,
  kColor = 2,
  kSurface = 3,  ///< tint, emissive
  kModel = 4,    ///< four consecutive locations
  kInstanceColor = 8,
  kInstanceParams = 9,  ///< x: the material's emission flag, y: its surface layer plus one (0: none)
};

/// The lit pass: sun with shadow map, sky/ground ambient, fog, gamma encoding.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
/// Depth only, from the sun.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// The sky behind everything: gradient and sun disc, drawn where nothing else was.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Edge smoothing of the finished picture (a texture) into the window.
extern const char* const kPictureVertex;
extern const char* const kSmoothFragment;

}  // namespace wh::frontend::shaders
