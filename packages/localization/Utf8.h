#pragma once
// UTF-8 to code points and back, for the shaper and the phrase checker.
#include <string>
#include <string_view>

namespace wh::utf8 {

/// The code points of a UTF-8 text; a malformed sequence becomes U+FFFD and clears `*valid` when given.
std::u32string decode(std::string_view text, bool* valid = nullptr);
/// Appends one code point as UTF-8 (nothing for a value that is not a code point).
void append(std::string& out, char32_t c);

}  // namespace wh::utf8
