#pragma once
// Measures sound in sample buffers: loudness, the pitch of a periodic sound, the strength of one frequency.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace wh::test {

/// Interleaved stereo 32-bit floats (what the game asks SDL for) read as mono, the two sides averaged.
inline std::vector<float> readStereoFloatAsMono(const std::filesystem::path& p, size_t fromFrame = 0) {
  std::ifstream in(p, std::ios::binary);
  std::vector<float> mono;
  in.seekg(static_cast<std::streamoff>(fromFrame * 2 * sizeof(float)));
  float lr[2];
  while (in.read(reinterpret_cast<char*>(lr), sizeof lr)) mono.push_back(0.5f * (lr[0] + lr[1]));
  return mono;
}

/// Root-mean-square level of samples [from, to).
inline double rms(const std::vector<float>& s, size_t from, size_t to) {
  to = std::min(to, s.size());
  if (from >= to) return 0;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from));
}

/// The fundamental of a periodic sound in [from, to), hertz, searched between lo and hi: the shortest lag
/// whose normalised autocorrelation comes within 10 % of the best (so a period's multiples do not win).
/// 0 when nothing is periodic enough.
inline double pitch(const std::vector<float>& s, size_t from, size_t to, int rate, double lo, double hi) {
  to = std::min(to, s.size());
  const auto minLag = static_cast<size_t>(rate / hi), maxLag = static_cast<size_t>(rate / lo);
  if (to <= from + 2 * maxLag) return 0;
  const size_t n = to - from - maxLag;
  std::vector<double> r(maxLag + 1, 0.0);
  double best = 0;
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    double num = 0, e0 = 0, e1 = 0;
    for (size_t i = 0; i < n; ++i) {
      const double a = s[from + i], b = s[from + i + lag];
      num += a * b;
      e0 += a * a;
      e1 += b * b;
    }
    r[lag] = e0 > 0 && e1 > 0 ? num / std::sqrt(e0 * e1) : 0;
    best = std::max(best, r[lag]);
  }
  if (best < 0.3) return 0;
  for (size_t lag = minLag + 1; lag < maxLag; ++lag)
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return double(rate) / double(lag);
  return 0;
}

/// Power of frequency `hz` in [from, to) (Goertzel), normalised by the window's length.
inline double tonePower(const std::vector<float>& s, size_t from, size_t to, int rate, double hz) {
  to = std::min(to, s.size());
  if (from >= to) return 0;
  const double w = 2 * std::numbers::pi * hz / rate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = from; i < to; ++i) {
    const double s0 = s[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double n = double(to - from);
  return (s1 * s1 + s2 * s2 - c * s1 * s2) / (n * n);
}

}  // namespace wh::test
