#pragma once
// Breaking a label's text into lines that fit its rectangle: at spaces, or inside a word (Chinese and Japanese have
// no spaces) when a word alone is too wide. Arabic arrives shaped and in visual order, so its first line is the
// right-hand end of the text.
#include <functional>
#include <string_view>
#include <vector>

namespace wh::frontend {

/// The lines of one line of text (no '\n') no wider than `maxWidth` by `width`, top to bottom. A single character
/// wider than `maxWidth` keeps a line of its own.
std::vector<std::string_view> wrapLine(std::string_view text, float maxWidth,
                                       const std::function<float(std::string_view)>& width);

/// True when the text holds Arabic letters (shaped or not), which are drawn right to left.
bool isRightToLeft(std::string_view text);

}  // namespace wh::frontend
