#pragma once
// One stored value as the store keeps it in memory and hands it to the disk writer.
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Store.h"

namespace wh::store {

/// A key's content; kind None stands for "absent" (a deleted or never-written key).
struct Value {
  StoreKind kind = StoreKind::None;  ///< which of the fields below is meant
  int32_t i = 0;                     ///< the int, when kind is Int
  float f = 0.0f;                    ///< the float, when kind is Float
  std::string s;                     ///< the text, when kind is Text
};

/// Exact equality: floats compare by bit pattern, so NaN equals itself and -0 differs from +0.
inline bool sameValue(const Value& a, const Value& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case StoreKind::Int: return a.i == b.i;
    case StoreKind::Float: return std::bit_cast<uint32_t>(a.f) == std::bit_cast<uint32_t>(b.f);
    case StoreKind::Text: return a.s == b.s;
    case StoreKind::None: return true;
  }
  return true;
}

/// Keys still to be written, each with the value it must end up with (kind None: remove the row).
using Changes = std::unordered_map<std::string, Value>;

}  // namespace wh::store
