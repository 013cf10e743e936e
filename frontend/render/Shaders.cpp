/*
 * Holds the GLSL sources for lit surfaces, a depth-only pass, the sky and a pass that smooths the
 * finished picture. The lit vertex stage places each instance and hands its colour, glow and
 * surface layer to the fragment stage, which applies sun and shadow, then glow, the projector's
 * marker and last the fog, so haze also covers the marker. The lit and sky stages encode their own
 * output, so the framebuffer must not convert it again. Their two copies of `encode` have to stay
 * alike, and the fog and horizon colours equal, or a seam appears where the ground meets the sky.
 */
#include "frontend/render/Shaders.h"

namespace wh::frontend::shaders {

// A mat4 attribute takes four locations, so iModel fills 4 to 7 and iColor starts at 8. For a
// scale of (1, 0, 1) the cofactor matrix is diagonal (0, 1, 0): an upward normal survives, where
// an inverse would not exist. Normals leave here at any length, or flipped by a mirrored scale;
// the fragment stage normalizes them and turns them to the eye. aSurface.x chooses how far a
// vertex takes the material's colour: 0 keeps its own paint, 1 multiplies the two. An opacity of
// 0.25 arrives as a fade of 0.75 and leaves a quarter of the alpha.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSurface;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vAlbedo;
out float vEmissive;
flat out float vSurface;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // The cofactor matrix turns normals like the inverse transpose, and stays defined for flat scales.
  mat3 m = mat3(iModel);
  mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = cof * aNormal;
  vWorld = world.xyz;
  vec4 paint = mix(vec4(1.0), iColor, aSurface.x);
  vAlbedo = aColor * paint;
  vAlbedo.a *= 1.0 - iParams.z;
  vEmissive = max(aSurface.y, iParams.x);
  vSurface = iParams.y;
  gl_Position = uViewProjection * world;
}
)";

// Lit in linear light; the result is encoded for the (non-sRGB) framebuffer at the end. Powers are products:
// a software rasteriser pays dearly for pow. Faces are lit from the
// side the eye sees, so flat shapes and mirrored scales need no special winding.
const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vAlbedo;
in float vEmissive;
flat in float vSurface;
uniform sampler2DArray uSurfaces;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end (metres from the eye)
uniform int uShadowTaps;  // 0: no shadows
uniform mat4 uShadowMatrix;
uniform vec2 uShadowTexel;  // texel size in shadow-map uv, world metres per texel
uniform sampler2DShadow uShadowMap;
uniform mat4 uProjector;       // world to the projector's picture (x, y -1..1 across, z 0..1 along its reach)
uniform vec4 uProjectorColor;  // alpha 0: no projector
out vec4 fragColor;

// Linear light to the sRGB curve, within half a percent, without pow.
vec3 encode(vec3 c) {
  vec3 s = sqrt(max(c, vec3(0.0)));
  return s * (1.138 - 0.138 * s);
}

float sunVisibility(vec3 n, float facing) {
  if (uShadowTaps == 0) return 1.0;
  // Offset along the normal by about a texel, more on grazing faces, against acne.
  vec3 p = vWorld + n * uShadowTexel.y * (1.0 + 2.0 * (1.0 - facing));
  vec4 s = uShadowMatrix * vec4(p, 1.0);
  vec3 c = s.xyz / s.w * 0.5 + 0.5;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float ref = c.z - 0.0008;
  if (uShadowTaps == 1) return texture(uShadowMap, vec3(c.xy, ref));
  float d = uShadowTexel.x;
  float sum = texture(uShadowMap, vec3(c.xy + vec2(-d, -d), ref)) + texture(uShadowMap, vec3(c.xy + vec2(d, -d), ref)) +
              texture(uShadowMap, vec3(c.xy + vec2(-d, d), ref)) + texture(uShadowMap, vec3(c.xy + vec2(d, d), ref));
  // Fade out toward the map's rim so the shadow's reach has no visible edge.
  vec2 rim = abs(c.xy - 0.5) * 2.0;
  return mix(sum * 0.25, 1.0, smoothstep(0.85, 1.0, max(rim.x, rim.y)));
}

// The player's marker where the projector throws it: a soft ring with a pointer toward the picture's top, over a
// faint disc. Only ground and road surfaces take it, so the vehicle under it is never painted.
float projected() {
  if (uProjectorColor.a <= 0.0 || vSurface < 0.5) return 0.0;
  vec3 q = (uProjector * vec4(vWorld, 1.0)).xyz;
  if (abs(q.x) >= 1.0 || abs(q.y) >= 1.0 || q.z < 0.0 || q.z > 1.0) return 0.0;
  float r = length(q.xy);
  float ring = 1.0 - smoothstep(0.035, 0.07, abs(r - 0.7));
  // Beyond the ring's front, where a vehicle's nose does not hide it.
  float along = (q.y - 0.74) / 0.25;  // 0 at the pointer's base, 1 at its tip
  float halfWidth = 0.3 * (1.0 - along);
  float pointer = along >= 0.0 && along <= 1.0 ? 1.0 - smoothstep(halfWidth - 0.04, halfWidth, abs(q.x)) : 0.0;
  float disc = 0.15 * (1.0 - smoothstep(0.62, 0.67, r));
  return max(max(ring, pointer), disc) * uProjectorColor.a;
}

void main() {
  vec3 toEye = uEye - vWorld;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 1e-4);
  vec3 n = length(vNormal) > 1e-8 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
  if (dot(n, v) < 0.0) n = -n;
  vec3 albedo = vAlbedo.rgb;
  // Ground surfaces: detail laid along the world's ground plane, 4 m a tile, faded out with the haze.
  if (vSurface > 0.5 && dist < uFog.y)
    albedo *= texture(uSurfaces, vec3(vWorld.xz * 0.25, vSurface - 1.0)).rgb * 2.0;
  float facing = max(dot(n, uToSun), 0.0);
  float sun = facing > 0.0 ? sunVisibility(n, facing) * facing : 0.0;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 h = normalize(uToSun + v);
  float nh = max(dot(n, h), 0.0);
  nh *= nh; nh *= nh; nh *= nh; nh *= nh; nh *= nh; nh *= nh;  // to the 64th
  float shine = nh * 0.08 * sun;
  vec3 lit = albedo * (uSunColor * sun + ambient) + uSunColor * shine;
  // Lamps and glowing signs shine by themselves and cut through some of the haze.
  lit = mix(lit, albedo * 1.6, vEmissive);
  lit = mix(lit, uProjectorColor.rgb, projected());
  float haze = max(dist - uFog.x, 0.0) / (0.6 * (uFog.y - uFog.x));
  float fog = max(1.0 - exp(-haze * haze), smoothstep(0.85 * uFog.y, uFog.y, dist));
  lit = mix(lit, uFogColor, fog * (1.0 - 0.6 * vEmissive));
  fragColor = vec4(encode(lit), vAlbedo.a);
}
)";

// Uses the same locations for position and model matrix as the lit vertex stage, so both can draw
// from the same vertex arrays and instance data. When it fills the shadow map, uViewProjection
// must be the matrix that the lit fragment stage receives as uShadowMatrix, or the depths compared
// there belong to different places. Alpha plays no part here: whatever is drawn blocks the sun
// fully, which is why `planShadow` batches only the opaque index range.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0)); }
)";

// The empty body is enough, because depth comes from gl_Position without any help from the
// fragment stage. As it neither discards nor writes depth itself, the driver is free to test depth
// before running it. No colour is written, so a colour attachment would receive undefined values
// unless colour writes are off.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// One triangle over the whole viewport at the far plane; the depth test keeps it behind what is drawn.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  // Points of the far plane map affinely to the screen, so their directions interpolate exactly.
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vDirection = far.xyz / far.w - uEye;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root makes the sky leave the horizon colour quickly: at dir.y = 0.25, about 14
// degrees up, it is already halfway to the zenith. Below the horizon the clamp holds it at
// uHorizon. The band under the sun is `u` to the 64th, so 10 degrees to the side it keeps about
// 0.37 of its strength. The disc is full within about 1.1 degrees of the sun and gone by 1.5.
// uToSun must be a unit vector and not vertical, since `under` normalizes its horizontal part.
// With uSunDisc at 0 only the plain gradient remains.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uToSun;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunColor;
uniform float uSunDisc;  // 0 in a view without a sun (the map from above)
out vec4 fragColor;
vec3 encode(vec3 c) {
  vec3 s = sqrt(max(c, vec3(0.0)));
  return s * (1.138 - 0.138 * s);
}
void main() {
  vec3 dir = normalize(vDirection);
  vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(dir.y, 0.0, 1.0)));
  float s = max(dot(dir, uToSun), 0.0);
  float s4 = s * s * s * s, s16 = s4 * s4 * s4 * s4, s256 = s16 * s16 * s16 * s16;
  vec3 glow = uSunColor * (s16 * 0.2 + s256 * s256 * 0.8);
  // The haze glows round the horizon under the sun, so a chase view that never sees the disc still sees where
  // the sun stands. The glow rises from nothing at the horizon line, where the fogged ground meets the sky.
  vec3 under = normalize(vec3(uToSun.x, 0.0, uToSun.z));
  float u = max(dot(dir, under), 0.0), u2 = u * u, u4 = u2 * u2, u8 = u4 * u4, u16 = u8 * u8, u32 = u16 * u16;
  glow += uSunColor * (0.4 * u32 * u32 * smoothstep(0.0, 0.012, dir.y));
  float disc = smoothstep(0.99965, 0.99980, s);
  sky = mix(sky + glow * uSunDisc, uSunColor * 3.0, disc * uSunDisc);
  fragColor = vec4(encode(sky), 1.0);
}
)";

// One triangle over the whole viewport, with the picture's coordinates.
const char* const kPictureVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Softens stair-stepped edges after the fact: where the brightness around a pixel changes sharply, it blends a few
// samples along the edge. Four diagonal lookups decide; flat areas (most of the picture) stop there, which is what
// makes this far cheaper than multisampling on a software rasteriser.
const char* const kSmoothFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 m = texture(uPicture, vUv).rgb;
  float nw = luma(textureOffset(uPicture, vUv, ivec2(-1, 1)).rgb);
  float ne = luma(textureOffset(uPicture, vUv, ivec2(1, 1)).rgb);
  float sw = luma(textureOffset(uPicture, vUv, ivec2(-1, -1)).rgb);
  float se = luma(textureOffset(uPicture, vUv, ivec2(1, -1)).rgb);
  float lm = luma(m);
  float lo = min(lm, min(min(nw, ne), min(sw, se)));
  float hi = max(lm, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.04, hi * 0.12)) {
    fragColor = vec4(m, 1.0);
    return;
  }
  // Across the brightness gradient is along the edge.
  vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 near = 0.5 * (texture(uPicture, vUv - dir * (1.0 / 6.0)).rgb + texture(uPicture, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 far = near * 0.5 + 0.25 * (texture(uPicture, vUv - dir * 0.5).rgb + texture(uPicture, vUv + dir * 0.5).rgb);
  float lf = luma(far);
  // The wide blend crossed into something else: keep the narrow one.
  fragColor = vec4(lf < lo || lf > hi ? near : far, 1.0);
}
)";

}  // namespace wh::frontend::shaders
