#pragma once
// Arabic text shaper: turns Arabic text in logical (typed) order into the string a plain left-to-right renderer
// draws correctly, one glyph per code point, without joining letters or reordering anything itself.
//
// What it does, line by line:
//  1. Tashkeel (the vowel and other marks) is taken off the letters; dropped, or kept to be put back in step 5.
//     Dropping removes every mark, shadda included.
//  2. Western digits become Eastern Arabic digits (U+0660..U+0669) only in Arabic context: the nearest strong
//     letter before the digit is Arabic, or there is none before it and the nearest one after it is Arabic, or the
//     line has no strong letter at all. "Level 3" keeps its 3 inside an Arabic sentence.
//  3. Letters take their contextual forms (isolated, initial, medial, final presentation forms) and lam + alef
//     become one ligature (ICU's u_shapeArabic).
//  4. The line is put in visual order with ICU's bidi algorithm: the paragraph direction follows the first strong
//     letter (right to left when there is none), Latin words and numbers keep reading left to right, and brackets
//     in right-to-left runs are mirrored.
//  5. Kept marks come back next to their letter: in a right-to-left run just before it (to its left) in the
//     visual string, in a left-to-right run just after it. A plain renderer draws each glyph at the pen with the
//     font's own offsets and moves the pen by the advance; a mark has no advance. DejaVu Sans, which draws the
//     game's Arabic, puts its Arabic marks to the right of the pen (they are made for right-to-left layout, where
//     the pen stands at the left edge of the letter just drawn), so a mark lands on the glyph drawn after it: its
//     letter must follow it. Latin marks in that font sit to the left of the pen, over the glyph before them,
//     which is why left-to-right runs keep the typed order. Several marks on one letter keep their typed order;
//     the marks of a lam-alef go on the ligature.
#include <string>
#include <string_view>

namespace wh {

/// Shapes and orders Arabic text for a renderer without shaping (UTF-8 in, UTF-8 out).
class ArabicShaper {
 public:
  /// The labels' form: marks dropped, Eastern Arabic digits.
  static std::string shape(std::string_view text);
  /// Shapes with the marks kept or dropped and the digits Eastern (in Arabic context) or left Western.
  static std::string shape(std::string_view text, bool showTashkeel, bool useHinduNumbers);
  /// True for an Arabic mark the shaper keeps or drops (harakat, tanwin, shadda, sukun, Quranic marks, and their
  /// presentation forms).
  static bool isTashkeel(char32_t c);
};

}  // namespace wh
