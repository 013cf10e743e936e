#pragma once
// Parses a level file's text into JSON while tracking where it is, so that even the parser's own failures (a
// number out of range such as 1e400, a syntax error, a key given twice, nesting too deep) name the field.
#include <string>
#include <nlohmann/json.hpp>

#include "content/levels/LevelReader.h"

namespace wh {

/// Largest level file read, in bytes; a shipped level is a few kilobytes.
inline constexpr size_t kMaxLevelFileBytes = 1 << 20;
/// Deepest nesting of lists and objects in a level file.
inline constexpr size_t kMaxLevelNesting = 16;

/// The JSON document of a level file's `text`; failures go through `r` (LevelFileError with file and field).
nlohmann::json parseLevelJson(const std::string& text, const LevelReader& r);

}  // namespace wh
