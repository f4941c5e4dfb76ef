/*
 * Wraps UTF-8 text greedily and estimates line sizes when no font is at hand. wrapText() splits at
 * newlines and hands each paragraph to wrapParagraph(), which grows a line one character at a
 * time, measures it through the caller's width function and cuts at the last break it remembers.
 */
#include "engine/ui/text_layout.hpp"

namespace engine {
namespace {

// The high bits of the lead byte give the length: 0xE4 >> 4 is 0xE, so three bytes.
size_t codepointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;  // a stray continuation byte stands alone rather than swallowing its neighbours
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

size_t skipSpaces(std::string_view s, size_t i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    return i;
}

void wrapParagraph(std::string_view p, float maxWidth, const LineWidth& width,
                   std::vector<std::string>& out) {
    if (maxWidth <= 0.0f || width(p) <= maxWidth) {
        out.emplace_back(trimRight(p));
        return;
    }
    size_t start = 0;
    size_t breakAt = 0;  // last place the current line may end; 0 = none yet
    bool prevWide = false;
    for (size_t i = 0; i < p.size();) {
        // Clamped so that a sequence cut off at the end of the text is not read past it.
        size_t n = std::min(codepointLength(static_cast<unsigned char>(p[i])), p.size() - i);
        bool wide = static_cast<unsigned char>(p[i]) >= 0x80;
        // A line may end before a space and on either side of a non-ASCII character, but never
        // before its own first character.
        if (i > start && (p[i] == ' ' || wide || prevWide)) {
            breakAt = i;
        }
        size_t end = i + n;
        std::string_view line = trimRight(p.substr(start, end - start));
        // The line must hold more than the current character, so one that is wider than the box
        // still gets placed and the loop moves on.
        if (end - start > n && !line.empty() && width(line) > maxWidth) {
            // With no break remembered, the word is cut just before the character that overflowed.
            size_t cut = breakAt > start ? breakAt : i;
            out.emplace_back(trimRight(p.substr(start, cut - start)));
            start = skipSpaces(p, cut);
            breakAt = 0;
            if (start > i) {
                i = start;  // the break swallowed the space being looked at
                prevWide = false;
                continue;
            }
        }
        prevWide = wide;
        i = end;
    }
    if (start < p.size()) {
        out.emplace_back(trimRight(p.substr(start)));
    }
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, float maxWidth, const LineWidth& width) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        size_t nl = text.find('\n', from);
        // An npos count takes the rest of the text. A trailing newline therefore leads to one
        // more, empty paragraph.
        std::string_view p = text.substr(from, nl == std::string_view::npos ? nl : nl - from);
        wrapParagraph(p, maxWidth, width, lines);
        if (nl == std::string_view::npos) {
            break;
        }
        from = nl + 1;
    }
    return lines;
}

Vec2 estimateTextSize(std::string_view line, float size) {
    float w = 0.0f;
    for (unsigned char c : line) {
        if (c < 0x80) {
            w += 0.5f;
        } else if ((c & 0xC0) != 0x80) {
            // Only lead bytes count; continuation bytes add nothing. One ASCII letter and one
            // three-byte character at size 20 come to 1.5 * 20 = 30 wide and 24 high.
            w += 1.0f;
        }
    }
    return {w * size, line.empty() ? 0.0f : size * 1.2f};
}

}  // namespace engine
