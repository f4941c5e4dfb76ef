#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

// Width in pixels of one line of text.
using LineWidth = std::function<float(std::string_view)>;

// Breaks UTF-8 text into lines no wider than `maxWidth`: at explicit newlines, at spaces, and
// between any two characters outside ASCII (Chinese has no spaces). A single word wider than
// the box is cut between characters. maxWidth <= 0 breaks at newlines only.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const LineWidth& width);

// One line's size with no font at hand: half an em per ASCII character, a full em for wide ones.
Vec2 estimateTextSize(std::string_view line, float size);

}  // namespace engine
