#include <gtest/gtest.h>

#include "game/run/finish_format.hpp"

namespace {

struct N1Case {
    float value;
    const char* text;
};

class FormatN1 : public ::testing::TestWithParam<N1Case> {};

TEST_P(FormatN1, OneDecimalWithGroups) {
    EXPECT_EQ(game::formatN1(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatN1,
    ::testing::Values(N1Case{0.0f, "0.0"}, N1Case{2.26f, "2.3"}, N1Case{1234.54f, "1,234.5"},
                      // A 5 after the decimal rounds away from zero, also where the float
                      // stored is just below the value it reads as.
                      N1Case{2.25f, "2.3"}, N1Case{2.35f, "2.4"}, N1Case{1.15f, "1.2"},
                      N1Case{-2.25f, "-2.3"}, N1Case{-1234.54f, "-1,234.5"}, N1Case{2.24f, "2.2"},
                      N1Case{0.05f, "0.1"}, N1Case{0.04f, "0.0"}, N1Case{0.007f, "0.0"},
                      N1Case{-0.04f, "0.0"}, N1Case{-0.0f, "0.0"},
                      // Carries run through the separators.
                      N1Case{999.95f, "1,000.0"}, N1Case{99999.96f, "100,000.0"},
                      N1Case{100.0f, "100.0"}, N1Case{1000.0f, "1,000.0"},
                      N1Case{123456.7f, "123,456.7"}, N1Case{1234567.0f, "1,234,567.0"},
                      N1Case{12345678.0f, "12,345,680.0"}));

struct ShortCase {
    float value;
    const char* text;
};

class ShortestDecimal : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortestDecimal, ReadsBackAsTheValue) {
    EXPECT_EQ(game::shortestDecimal(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Table, ShortestDecimal,
                         ::testing::Values(ShortCase{10.0f, "10"}, ShortCase{12.5f, "12.5"},
                                           ShortCase{0.0f, "0"}, ShortCase{-0.0f, "0"},
                                           ShortCase{0.1f, "0.1"}, ShortCase{33.3f, "33.3"},
                                           ShortCase{100.0f, "100"}, ShortCase{-5.25f, "-5.25"}));

}  // namespace
