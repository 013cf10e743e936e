#pragma once
// Stored-settings extension: a bool flag writer over the integer store.
#include <string>

namespace wh {

/// Extra stored-settings writers.
struct PlayerPrefsX {
  /// Stores 1 for true and 0 for false; false (nothing written) when the store refuses the write.
  static bool SetBool(const std::string& key, bool value);
};

}  // namespace wh
