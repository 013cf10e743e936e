/*
 * Draws the water's surface with one shader pair and feeds it its uniforms. The vertex shader sums
 * four swell waves into a height and a tilt; the fragment shader adds ripples to that tilt, then
 * mixes the water's own colour with reflected sky, sun glint, shadow and fog. init links the
 * program and uploads the wave shapes once, while use uploads what differs by view, including the
 * wave phases, and leaves the program current for the draw calls. init must succeed before use.
 */
#include "frontend/render/WaterProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "frontend/render/WaterWaves.h"

namespace wh::frontend {

namespace {

// Heights only ever lift the surface (each sine runs 0..2h), so it never sinks into the ground laid under it.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSurface;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec4 uSwell[4];  // direction x, z; radians per metre; height
uniform vec4 uSwellSlope;
uniform vec4 uSwellPhase;
out vec3 vWorld;
out vec2 vSlope;  // the swell's tilt: height gained per metre along x and z
out vec4 vAlbedo;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  float h = 0.0;
  vec2 g = vec2(0.0);
  for (int i = 0; i < 4; ++i) {
    float a = uSwell[i].z * dot(uSwell[i].xy, world.xz) - uSwellPhase[i];
    h += uSwell[i].w * (1.0 + sin(a));
    g += uSwellSlope[i] * cos(a) * uSwell[i].xy;
  }
  world.y += h;
  vWorld = world.xyz;
  vSlope = g;
  vAlbedo = aColor * mix(vec4(1.0), iColor, aSurface.x);
  gl_Position = uViewProjection * world;
}
)";

// Sines per pixel only where they are worth it: the swell's tilt comes from the vertices (its crests are several
// cells apart), and the ripples fade out with distance before they would shimmer.
const char* const kFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vSlope;
in vec4 vAlbedo;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uZenith;
uniform vec3 uHorizon;  // also the fog's colour
uniform vec2 uFog;      // start, end (metres from the eye)
uniform vec4 uRipple[4];  // direction x, z; radians per metre; slope
uniform vec4 uRipplePhase;
uniform int uRipples;
uniform int uShadowOn;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
// One tap of the sun's map: the shade of a tree or a truck on the water is broad, its rim need not be soft.
float sunVisibility() {
  if (uShadowOn == 0) return 1.0;
  vec4 s = uShadowMatrix * vec4(vWorld, 1.0);
  vec3 c = s.xyz / s.w * 0.5 + 0.5;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  vec2 rim = abs(c.xy - 0.5) * 2.0;
  return mix(texture(uShadowMap, vec3(c.xy, c.z - 0.001)), 1.0, smoothstep(0.85, 1.0, max(rim.x, rim.y)));
}
vec3 encode(vec3 c) {
  vec3 s = sqrt(max(c, vec3(0.0)));
  return s * (1.138 - 0.138 * s);
}
void main() {
  vec3 toEye = uEye - vWorld;
  float dist = length(toEye);
  vec3 v = toEye / max(dist, 1e-4);
  vec2 g = vSlope;
  float near = uRipples != 0 ? 1.0 - smoothstep(12.0, 70.0, dist) : 0.0;
  if (near > 0.0)
    for (int i = 0; i < 4; ++i)
      g += near * uRipple[i].w * cos(uRipple[i].z * dot(uRipple[i].xy, vWorld.xz) - uRipplePhase[i]) * uRipple[i].xy;
  vec3 n = normalize(vec3(-g.x, 1.0, -g.y));
  float nv = clamp(dot(n, v), 0.0, 1.0);
  float f = 1.0 - nv, f2 = f * f;
  float fresnel = 0.02 + 0.98 * f2 * f2 * f;
  vec3 r = reflect(-v, n);
  vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(r.y, 0.0, 1.0)));
  float s = max(dot(r, uToSun), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16, s64 = s32 * s32;
  float s128 = s64 * s64, s256 = s128 * s128, s512 = s256 * s256;  // products: pow costs a software rasteriser dear
  float sun = sunVisibility();
  vec3 body = vAlbedo.rgb * (uSunColor * (0.5 * max(uToSun.y, 0.0) * sun) + uSkyAmbient);
  vec3 lit = mix(body, sky * mix(0.75, 0.9, sun), fresnel) + uSunColor * (s512 * 4.0 + s64 * 0.3 * fresnel) * sun;
  float haze = max(dist - uFog.x, 0.0) / (0.6 * (uFog.y - uFog.x));
  float fog = max(1.0 - exp(-haze * haze), smoothstep(0.85 * uFog.y, uFog.y, dist));
  fragColor = vec4(encode(mix(lit, uHorizon, fog)), mix(vAlbedo.a, 1.0, max(fresnel, fog)));
}
)";

// Writes to whichever program is current, so glUseProgram has to come first.
void set3(GLint at, const Vec3& v) { glUniform3f(at, v.x, v.y, v.z); }

// Direction, wave number and `last` (height or slope) per wave, as one vec4 each.
void setWaves(GLint at, const WaveSet& waves, bool height) {
  // Four floats per wave, matching the shader's vec4: the first swell wave packs as about 0.342,
  // 0.940, 0.483 and 0.016. The direction's y is the world's z.
  float packed[kWaves * 4];
  for (int i = 0; i < kWaves; ++i) {
    const Wave& w = waves[i];
    packed[i * 4 + 0] = w.direction.x;
    packed[i * 4 + 1] = w.direction.y;
    packed[i * 4 + 2] = waveNumber(w);
    // The swell needs its height to move vertices, and its slopes travel separately in uSwellSlope
    // because the vec4 is full. Ripples only tilt normals, so their slope takes this place.
    packed[i * 4 + 3] = height ? w.height : w.slope;
  }
  // The shader declares its wave arrays with a literal 4 and packs the phases into a vec4, so
  // kWaves can't change without changing the GLSL too.
  glUniform4fv(at, kWaves, packed);
}

}  // namespace

bool WaterProgram::init(std::string& error) {
  program_ = linkProgram(kVertex, kFragment, "water", error);
  if (!program_) return false;
  // A name the linked program doesn't have yields -1, and GL silently ignores uploads to that
  // location. A misspelt uniform therefore shows up only in the picture.
  auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
  viewProjection_ = at("uViewProjection");
  eye_ = at("uEye");
  toSun_ = at("uToSun");
  sunColor_ = at("uSunColor");
  skyAmbient_ = at("uSkyAmbient");
  zenith_ = at("uZenith");
  horizon_ = at("uHorizon");
  fog_ = at("uFog");
  shadowMatrix_ = at("uShadowMatrix");
  shadowMap_ = at("uShadowMap");
  shadowOn_ = at("uShadowOn");
  swell_ = at("uSwell");
  swellSlope_ = at("uSwellSlope");
  swellPhase_ = at("uSwellPhase");
  ripple_ = at("uRipple");
  ripplePhase_ = at("uRipplePhase");
  ripples_ = at("uRipples");
  // The waves' shapes never change: set once.
  glUseProgram(program_);
  // Uniform values belong to the program object and survive switching to other programs, so use
  // needn't send these again.
  setWaves(swell_, swellWaves(), true);
  const WaveSet& swell = swellWaves();
  glUniform4f(swellSlope_, swell[0].slope, swell[1].slope, swell[2].slope, swell[3].slope);
  setWaves(ripple_, rippleWaves(), false);
  glUseProgram(0);
  return true;
}

void WaterProgram::use(const WaterView& view, const Lighting& light) const {
  glUseProgram(program_);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  set3(eye_, view.eye);
  // Has to be of unit length: the shader doesn't normalise it, and the glint raises its dot
  // product to the 512th power, where 1% too long means about 160 times too bright.
  set3(toSun_, light.toSun);
  set3(sunColor_, light.sunColor);
  set3(skyAmbient_, light.skyAmbient);
  // The reflected sky blends from horizon to zenith by the square root of the ray's height, so a
  // ray with y = 0.25 is already halfway. The horizon colour is also what fog fades to.
  set3(zenith_, light.zenith);
  set3(horizon_, light.horizon);
  // The end must lie beyond the start, as the shader divides by their difference. With 100 and
  // 200, fog at 160 m is 1 - exp(-1), about 0.63, and a second ramp from 170 m makes it complete
  // at 200 m.
  glUniform2f(fog_, view.fogStart, view.fogEnd);
  // The shader subtracts the phase, so crests move along each wave's direction as time grows. The
  // first swell wave turns about 1.2 radians per second, a crest passing roughly every 5.2
  // seconds.
  const auto swell = wavePhases(swellWaves(), view.seconds), ripple = wavePhases(rippleWaves(), view.seconds);
  glUniform4fv(swellPhase_, 1, swell.data());
  glUniform4fv(ripplePhase_, 1, ripple.data());
  // When on, ripples have full strength within 12 m of the eye, half at 41 m and none from 70 m;
  // when off, the fragment shader skips their loop.
  glUniform1i(ripples_, view.ripples ? 1 : 0);
  // With no map the shader returns full sunlight before it samples, so binding texture 0 below
  // does no harm. Points outside the map's sides or beyond its far depth count as lit too.
  glUniform1i(shadowOn_, view.shadowMap ? 1 : 0);
  glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, glm::value_ptr(view.shadowMatrix));
  glActiveTexture(GL_TEXTURE0);
  // The shader reads this through sampler2DShadow, so the texture needs depth comparison switched
  // on, as ShadowMap::ensure sets it. Unit 0 stays active and bound after the call.
  glBindTexture(GL_TEXTURE_2D, view.shadowMap);
  // A sampler uniform takes the texture unit's number, not the texture's name.
  glUniform1i(shadowMap_, 0);
}

void WaterProgram::release() {
  if (program_) glDeleteProgram(program_);
  // Clearing the name makes a second release harmless; the uniform locations go stale until init
  // looks them up again.
  program_ = 0;
}

}  // namespace wh::frontend
