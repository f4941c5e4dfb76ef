/*
 * Checks two functions that turn a float into text: formatN1 with one decimal and grouped
 * thousands, and shortestDecimal with no more digits than needed. Both are driven by tables of
 * FormatCase rows, and gtest runs the matching TEST_P once per row.
 */
#include <gtest/gtest.h>

#include "game/run/finish_format.hpp"

namespace {

// A value and the text it should format as.
struct FormatCase {
    float value;
    const char* text;
};

// Adds nothing to the base; a class of its own keeps this table apart from the other one.
class FormatN1 : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatN1, OneDecimalWithGroups) {
    EXPECT_EQ(game::formatN1(GetParam().value), GetParam().text) << GetParam().value;
}

// Values that round to zero lose their minus sign, as -0.04 shows. The last row keeps seven
// significant digits and fills up with a zero, so 12345678 reads 12,345,680.0.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatN1,
    ::testing::Values(FormatCase{0.0f, "0.0"}, FormatCase{2.26f, "2.3"},
                      FormatCase{1234.54f, "1,234.5"},
                      // A 5 after the decimal rounds away from zero, also where the float
                      // stored is just below the value it reads as.
                      FormatCase{2.25f, "2.3"}, FormatCase{2.35f, "2.4"}, FormatCase{1.15f, "1.2"},
                      FormatCase{-2.25f, "-2.3"}, FormatCase{-1234.54f, "-1,234.5"},
                      FormatCase{2.24f, "2.2"}, FormatCase{0.05f, "0.1"}, FormatCase{0.04f, "0.0"},
                      FormatCase{0.007f, "0.0"}, FormatCase{-0.04f, "0.0"},
                      FormatCase{-0.0f, "0.0"},
                      // Carries run through the separators.
                      FormatCase{999.95f, "1,000.0"}, FormatCase{99999.96f, "100,000.0"},
                      FormatCase{100.0f, "100.0"}, FormatCase{1000.0f, "1,000.0"},
                      FormatCase{123456.7f, "123,456.7"}, FormatCase{1234567.0f, "1,234,567.0"},
                      FormatCase{12345678.0f, "12,345,680.0"}));

class ShortestDecimal : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ShortestDecimal, ReadsBackAsTheValue) {
    EXPECT_EQ(game::shortestDecimal(GetParam().value), GetParam().text) << GetParam().value;
}

// Whole numbers carry no decimal point, and negative zero prints without its sign.
INSTANTIATE_TEST_SUITE_P(Table, ShortestDecimal,
                         ::testing::Values(FormatCase{10.0f, "10"}, FormatCase{12.5f, "12.5"},
                                           FormatCase{0.0f, "0"}, FormatCase{-0.0f, "0"},
                                           FormatCase{0.1f, "0.1"}, FormatCase{33.3f, "33.3"},
                                           FormatCase{100.0f, "100"}, FormatCase{-5.25f, "-5.25"}));

}  // namespace
