/*
 * Converts between UTF-8 bytes and code points with ICU's macros, replacing malformed input when
 * decoding and skipping unencodable values when appending.
 */
#include "packages/localization/Utf8.h"

#include <unicode/utf8.h>

namespace wh::utf8 {

std::u32string decode(std::string_view text, bool* valid) {
  std::u32string out;
  out.reserve(text.size());
  if (valid) *valid = true;
  const auto* p = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t n = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < n;) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    // U8_NEXT has already moved i past the bad bytes, so decoding resumes after them and the loop
    // still ends.
    if (c < 0) {
      if (valid) *valid = false;
      c = 0xFFFD;
    }
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

void append(std::string& out, char32_t c) {
  uint8_t buf[U8_MAX_LENGTH];
  int32_t len = 0;
  UBool error = false;
  U8_APPEND(buf, len, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
  if (!error) out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
}

}  // namespace wh::utf8
