#pragma once
// A short checksum over a text file's body, so a file of ours that was cut short or edited is told apart.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace wh {

/// FNV-1a over `body`, as 16 lower-case hex digits.
inline std::string textChecksum(std::string_view body) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : body) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char sum[32];
  std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
  return sum;
}

}  // namespace wh
