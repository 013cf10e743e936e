#pragma once
// The names under which the phrase table stores each language, by stored language index.
#include <array>
#include <optional>
#include <string_view>

namespace wh {

/// Language names by `PlayerPrefsManager::Language` index (English 0 .. Italian 9).
inline constexpr std::array<std::string_view, 10> kLanguageNames = {
    "English", "Chinese", "Spanish", "Arabic", "German", "Korean", "French", "Russian", "Japanese", "Italian"};

/// The name of a stored language index, or nothing for an index outside 0..9.
inline std::optional<std::string_view> languageName(long long index) {
  if (index < 0 || index >= static_cast<long long>(kLanguageNames.size())) return std::nullopt;
  return kLanguageNames[static_cast<size_t>(index)];
}

}  // namespace wh
