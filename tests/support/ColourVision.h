#pragma once
// How colours look to people with a colour-vision deficiency, and how far apart two colours look: the
// full-severity simulation matrices of Machado, Oliveira and Fernandes (2009) applied in linear RGB, and the
// CIE 1976 difference in CIELAB (D65).
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Math.h"

namespace wh::test {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};
inline const char* visionName(Vision v) {
  switch (v) {
    case Vision::Normal: return "normal vision";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
  }
  return "?";
}

inline float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
inline float toSrgb(float c) { return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }

/// `c` (sRGB) as seen with the deficiency `v`.
inline Color simulate(const Color& c, Vision v) {
  using M = std::array<std::array<float, 3>, 3>;
  static const M kProtan{
      {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
  static const M kDeutan{
      {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
  static const M kTritan{
      {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};
  if (v == Vision::Normal) return c;
  const M& m = v == Vision::Protanopia ? kProtan : v == Vision::Deuteranopia ? kDeutan : kTritan;
  const float in[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  float out[3];
  for (int i = 0; i < 3; ++i)
    out[i] = toSrgb(std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0f, 1.0f));
  return {out[0], out[1], out[2], c.a};
}

/// CIELAB of an sRGB colour.
inline Vec3 lab(const Color& c) {
  const float r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

/// How different two sRGB colours look (CIE76 ΔE; about 2.3 is a just-noticeable difference).
inline float deltaE(const Color& a, const Color& b) { return glm::distance(lab(a), lab(b)); }

}  // namespace wh::test
