/*
 * Runs a table of byte strings through the UTF-8 clean-up and checks three things for each: the
 * expected output, that the output is itself valid, and that the validity check agrees with
 * whether the clean-up changed anything.
 */
#include "engine/base/utf8.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, BadBytesAreShownEscapedAndGoodTextIsKept) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xe8\xbf\x9b\xe5\xba\xa6", "\xe8\xbf\x9b\xe5\xba\xa6"},  // CJK stays
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},                  // four bytes
        {"a\xff"
         "b",
         "a\\xFFb"},
        {"\xc0\x80", "\\xC0\\x80"},                    // overlong NUL
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xe8\xbf", "\\xE8\\xBF"},                    // cut short at the end
        {"\xe8"
         "a",
         "\\xE8a"},  // cut short before ASCII
        {std::string("\0x", 2), std::string("\0x", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::validUtf8(c.in), c.out) << c.out;
        EXPECT_TRUE(engine::isValidUtf8(engine::validUtf8(c.in))) << c.out;
        // An input counts as valid exactly when it passes through unchanged, which ties both
        // functions to one rule.
        EXPECT_EQ(engine::isValidUtf8(c.in), c.in == c.out) << c.out;
    }
}

}  // namespace
