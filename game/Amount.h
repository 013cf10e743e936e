#pragma once
// Score and cash arithmetic. Both are stored as 32-bit integers and grow without bound in long play (the double
// reward doubles the running score), so every sum, doubling and cost goes through here and saturates instead of
// wrapping into a negative save.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace wh::amount {

/// Largest amount a stored integer holds.
inline constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

/// An exact amount clamped into 0..kMax. Amounts are never negative: a negative stored value can only be the
/// remains of an earlier overflow, and it is read as 0 rather than carried on.
constexpr int32_t clamp(int64_t exact) { return static_cast<int32_t>(std::clamp<int64_t>(exact, 0, kMax)); }

/// `a` plus `b` (either may be a cost, i.e. negative), saturating at kMax and never below 0.
constexpr int32_t add(int32_t a, int64_t b) {
  // b is bounded by callers' 32-bit values; the sum of two such numbers cannot overflow 64 bits.
  return clamp(int64_t{std::max<int32_t>(a, 0)} + std::clamp<int64_t>(b, -kMax - 1, kMax));
}

/// `a` times two, saturating at kMax.
constexpr int32_t twice(int32_t a) { return add(a, std::max<int32_t>(a, 0)); }

}  // namespace wh::amount
