#include <gtest/gtest.h>

#include <cfloat>

#include "Arith.h"
#include "NumberText.h"

using namespace kv;

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

// Lists the case by its name in test output.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, CommaSeparator) {
    EXPECT_EQ(FloatToStr(GetParam().value, ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextTest,
    ::testing::Values(NumberCase{"three", 3, "3"}, NumberCase{"twoAndHalf", 2.5, "2,5"},
                      NumberCase{"minusHalf", -0.5, "-0,5"},
                      NumberCase{"oneThird", 1.0 / 3.0, "0,333333333333333"},
                      NumberCase{"fiveThirds", 5.0 / 3.0, "1,66666666666667"},
                      NumberCase{"pointOnePlusPointTwo", 0.1 + 0.2, "0,3"},
                      NumberCase{"tenThousandth", 1.0 / 10000, "0,0001"},
                      NumberCase{"hundredThousandth", 1.0 / 100000, "1E-5"},
                      NumberCase{"onePointFiveEMinus7", 1.5e-7, "1,5E-7"},
                      NumberCase{"fifteenNines", 1e15 - 1, "999999999999999"},
                      NumberCase{"tenToFifteen", 1e15, "1E15"},
                      NumberCase{"sixteenDigits", 1234567890123456.0, "1,23456789012346E15"},
                      NumberCase{"minusTenToTwenty", -1e20, "-1E20"}, NumberCase{"zero", 0.0, "0"},
                      NumberCase{"negativeZero", -0.0, "0"},
                      // A 16th digit of exactly 5 rounds the magnitude up, not to even.
                      NumberCase{"halfUp", 1234567890123455.0, "1,23456789012346E15"},
                      NumberCase{"carryIntoNewDigit", 9999999999999999.0, "1E16"},
                      NumberCase{"largest", DBL_MAX, "1,79769313486232E308"},
                      NumberCase{"tinyDenormal", 4.9406564584124654e-324, "4,94065645841247E-324"},
                      NumberCase{"exponentMinusThree", 0.000123, "0,000123"},
                      NumberCase{"hundred", 100, "100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, UsesGivenSeparator) {
    EXPECT_EQ(FloatToStr(2.5, "."), "2.5");
    EXPECT_EQ(FloatToStr(1.5e-7, "."), "1.5E-7");
}

TEST(StoreDouble, RoundsOrRaises) {
    EXPECT_EQ(StoreDouble(1.0L / 3.0L), 1.0 / 3.0);
    EXPECT_EQ(StoreDouble(-0.0L), 0.0);
    EXPECT_THROW(StoreDouble(Extended(DBL_MAX) * 2), EOverflow);
    EXPECT_THROW(StoreDouble(-Extended(DBL_MAX) * 2), EOverflow);
    try {
        StoreDouble(Extended(1e300) * 1e300);
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_THROW(StoreQuotient(1, 0), EZeroDivide);
    EXPECT_THROW(StoreQuotient(1e300, 1e-300), EOverflow);
}

TEST(TryRoundToInt, HalvesToEvenAndRange) {
    int v = 7;
    EXPECT_TRUE(TryRoundToInt(-721.5L, v));
    EXPECT_EQ(v, -722);
    EXPECT_TRUE(TryRoundToInt(277.5L, v));
    EXPECT_EQ(v, 278);
    EXPECT_TRUE(TryRoundToInt(2.5L, v));
    EXPECT_EQ(v, 2);
    v = 7;
    EXPECT_FALSE(TryRoundToInt(3e9L, v));
    EXPECT_EQ(v, 7);
}
