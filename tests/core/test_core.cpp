#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// The inline path for pixel values and the whole routine round alike, on
// either side of where the inline path ends and at halves a hair apart.
TEST(TryRoundToInt, InlinePathAgreesWithWholeRoutine) {
    const Extended hair = 0x1p-40L;
    const Extended values[] = {0.0L,
                               -0.0L,
                               0.5L,
                               -0.5L,
                               1.5L,
                               -1.5L,
                               2.5L + hair,
                               2.5L - hair,
                               -2.5L - hair,
                               0x1p30L - 0.5L,
                               0x1p30L - 1.5L,
                               0x1p30L,
                               -0x1p30L,
                               -0x1p30L + 0.5L,
                               2147483647.4L,
                               2147483647.5L,
                               -2147483648.5L,
                               -2147483648.6L,
                               0x1p62L,
                               std::numeric_limits<Extended>::infinity(),
                               std::numeric_limits<Extended>::quiet_NaN()};
    for (const Extended x : values) {
        int inlined = 7, whole = 7;
        const bool a = TryRoundToInt(x, inlined), b = TryRoundToIntAny(x, whole);
        EXPECT_EQ(a, b) << static_cast<double>(x);
        EXPECT_EQ(inlined, whole) << static_cast<double>(x);
    }
}

struct ParseCase {
    const char* name;
    const char* typed;
    std::optional<double> value;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class TextToFloatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextToFloatTest, Table) {
    const std::optional<double> got = TextToFloat(GetParam().typed);
    ASSERT_EQ(got.has_value(), GetParam().value.has_value()) << GetParam().typed;
    if (got) {
        EXPECT_EQ(*got, *GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextToFloatTest,
    ::testing::Values(
        ParseCase{"point", "1.5", 1.5}, ParseCase{"comma", "1,5", 1.5},
        ParseCase{"exponent", "1e3", 1000}, ParseCase{"negative", "-2", -2},
        ParseCase{"plusSign", "+1.25", 1.25}, ParseCase{"leadingComma", ",5", 0.5},
        ParseCase{"trailingComma", "2,", 2}, ParseCase{"signedExponent", "-1,5E-2", -0.015},
        ParseCase{"underflowToZero", "1e-999", 0.0},
        ParseCase{"shortestDigitsOfPointOne", "0.1", 0.1},
        ParseCase{"letters", "abc", std::nullopt}, ParseCase{"empty", "", std::nullopt},
        ParseCase{"twoCommas", "1,2,3", std::nullopt},
        ParseCase{"twoPoints", "1.2.3", std::nullopt},
        ParseCase{"pointAndComma", "1.2,3", std::nullopt},
        ParseCase{"infinity", "inf", std::nullopt}, ParseCase{"nan", "nan", std::nullopt},
        ParseCase{"overflow", "1e999", std::nullopt},
        ParseCase{"negativeOverflow", "-1e999", std::nullopt},
        ParseCase{"hexadecimal", "0x10", std::nullopt},
        ParseCase{"exponentWithoutDigits", "1e", std::nullopt},
        ParseCase{"signAlone", "+", std::nullopt}, ParseCase{"innerSpace", "1 000", std::nullopt},
        ParseCase{"outerSpaces", " 3 ", std::nullopt},
        ParseCase{"arabicIndicDigit", "\u0661", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// What storing a typed number does: kept, rounded to the nearest double (a
// different decimal), or refused as too small or too large.
struct FateCase {
    const char* name;
    const char* typed;
    TNumberFate fate;
};

void PrintTo(const FateCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedNumberFate : public ::testing::TestWithParam<FateCase> {};

TEST_P(TypedNumberFate, Table) {
    EXPECT_EQ(ReadTypedNumber(GetParam().typed).Fate, GetParam().fate) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedNumberFate,
    ::testing::Values(
        FateCase{"whole", "3", TNumberFate::Kept}, FateCase{"pointOne", "0.1", TNumberFate::Kept},
        FateCase{"zero", "0", TNumberFate::Kept},
        FateCase{"zeroWithExponent", "0e-999", TNumberFate::Kept},
        FateCase{"trailingZeros", "2.5000000000000000000", TNumberFate::Kept},
        FateCase{"fifteenDigits", "0.123456789012345", TNumberFate::Kept},
        FateCase{"seventeenDigitsThatSurvive", "0.30000000000000004", TNumberFate::Kept},
        FateCase{"smallestNormal", "2.2250738585072014e-308", TNumberFate::Kept},
        FateCase{"largest", "1.7976931348623157e308", TNumberFate::Kept},
        FateCase{"seventeenDigitsRounded", "0.30000000000000001", TNumberFate::Rounded},
        FateCase{"sixteenDigitsRounded", "9007199254740993", TNumberFate::Rounded},
        FateCase{"commaRounded", "-0,30000000000000001", TNumberFate::Rounded},
        FateCase{"subnormal", "1e-310", TNumberFate::TooSmall},
        FateCase{"smallestSubnormal", "4.9e-324", TNumberFate::TooSmall},
        FateCase{"belowEverything", "1e-400", TNumberFate::TooSmall},
        FateCase{"negativeSubnormal", "-1e-320", TNumberFate::TooSmall},
        FateCase{"overflow", "1e400", TNumberFate::TooLarge},
        FateCase{"letters", "1e", TNumberFate::Invalid}),
    [](const auto& info) { return std::string(info.param.name); });

// What the number text writes, the parser reads back to the same double.
TEST(TextToFloat, ReadsTheNumberTextBack) {
    for (double x : {3.0, -0.5, 0.1, 1.0 / 3.0, 1e15, 1.5e-7, -1e20, 123456.789}) {
        const std::optional<double> back = TextToFloat(FloatToStr(x, ","));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, std::stod(FloatToStr(x, "."))) << x;
    }
}

// A value's exact fraction is shown where its decimal does not end and the
// denominator is small; the rounded decimal follows it.
TEST(ExactNumberText, FractionsWhereTheDecimalDoesNotEnd) {
    struct Case {
        const char* name;
        double value;
        TFraction exact;
        const char* text;
        const char* fraction;
    } cases[] = {
        {"eightThirds", 8.0 / 3, {8, 3}, "8/3 ≈ 2,667", "8/3"},
        {"negativeThird", -1.0 / 3, {-1, 3}, "-1/3 ≈ -0,3333", "-1/3"},
        {"largest denominator", 1.0 / 999, {1, 999}, "1/999 ≈ 0,001001", "1/999"},
        {"large value", 1000.0 / 3, {1000, 3}, "1000/3 ≈ 333,3", "1000/3"},
        {"whole", 3, {3, 1}, "3", ""},
        {"ending decimal", 2.5, {5, 2}, "2,5", ""},
        {"ending in fifths", 0.36, {9, 25}, "0,36", ""},
        {"denominator too large", 1.0 / 7001, {1, 7001}, "0,000142836737608913", ""},
        {"unknown", 1.0 / 3, {}, "0,333333333333333", ""},
        {"zero", 0, {0, 1}, "0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactNumberText(c.value, c.exact, ","), c.text) << c.name;
        EXPECT_EQ(FractionText(c.exact), c.fraction) << c.name;
    }
}

// A stored number whose 15-digit text reads back as another number is shown
// with the digits that tell it apart; every other keeps its number text.
TEST(StoredNumberText, ShortestDigitsWhereFifteenChangeTheNumber) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0,30000000000000004"},
        {-(0.1 + 0.2), "-0,30000000000000004"},
        {0.3, "0,3"},
        {1.0 / 3, "0,3333333333333333"},
        {2.5, "2,5"},
        {1e-7, "1E-7"},
        {1e20 + 16384, "1,0000000000000002E20"},
        {0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredNumberText(c.value, ","), c.text) << c.value;
}

// The stored text is the number text whenever that reads back as the very
// double, else digits that do: checked on typed-looking decimals, whole
// numbers, sums with binary noise and arbitrary bit patterns (subnormals and
// the extremes among them).
TEST(StoredNumberText, NumberTextWhereverItReadsBack) {
    std::mt19937_64 rng(1812);
    auto check = [](double x) {
        if (!std::isfinite(x))
            return;
        const std::string shown = FloatToStr(x, ".");
        const std::string stored = StoredNumberText(x, ".");
        const std::optional<double> back = TextToFloat(shown);
        if (back && *back == x)
            ASSERT_EQ(stored, shown) << x;
        else
            ASSERT_EQ(TextToFloat(stored), x) << stored;
    };
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        check(x);
        const long long m = static_cast<long long>(rng() % 2000000001) - 1000000000;
        const int k = static_cast<int>(rng() % 25);
        check(std::strtod((std::to_string(m) + "e-" + std::to_string(k)).c_str(), nullptr));
        check(std::strtod((std::to_string(m) + "e" + std::to_string(k)).c_str(), nullptr));
        check(static_cast<double>(m) * 0.1 + static_cast<double>(rng() % 100) * 0.01);
    }
    for (double x : {DBL_TRUE_MIN, DBL_MIN, DBL_MAX, -DBL_MIN, 1e15, 1e15 - 1, 0.5, -0.0})
        check(x);
}

// A number text as its value: the significant digits without leading or
// trailing zeros and the decimal power of the first, and the sign ("." or
// "," as separator, an exponent after "E").
struct TTextValue {
    bool Negative = false;
    std::string Digits;
    int Power = 0;
    bool operator==(const TTextValue&) const = default;
};

void PrintTo(const TTextValue& v, std::ostream* os) {
    *os << (v.Negative ? "-" : "") << "0." << v.Digits << "e" << v.Power + 1;
}

TTextValue ValueOfText(const std::string& text) {
    TTextValue v;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        v.Negative = true, ++i;
    int whole = 0, leadingZeros = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.' || text[i] == ',')
            point = true;
        else if (v.Digits.empty() && text[i] == '0')
            leadingZeros += point ? 1 : 0;
        else {
            v.Digits += text[i];
            whole += point ? 0 : 1;
        }
    }
    const int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
    while (!v.Digits.empty() && v.Digits.back() == '0')
        v.Digits.pop_back();
    v.Power = (whole > 0 ? whole - 1 : -(leadingZeros + 1)) + exponent;
    return v;
}

// The same for printf's or to_chars' scientific text "d.ddde+XX", its digits
// rounded half up at the 15th when `round15`.
TTextValue ValueOfScientific(const std::string& text, bool round15) {
    TTextValue v;
    v.Negative = text[0] == '-';
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            v.Digits += text[i];
    v.Power = std::atoi(text.c_str() + e + 1);
    if (round15 && v.Digits.size() > 15) {
        const bool up = v.Digits[15] >= '5';
        v.Digits.resize(15);
        int k = 14;
        for (; up && k >= 0 && v.Digits[k] == '9'; --k)
            v.Digits[k] = '0';
        if (up && k >= 0)
            ++v.Digits[k];
        else if (up)
            v.Digits = "1", ++v.Power;
    }
    while (v.Digits.size() > 1 && v.Digits.back() == '0')
        v.Digits.pop_back();
    if (v.Digits == "0")
        v = {};
    return v;
}

// The number texts against the digits the C library finds on its own way:
// FloatToStr the exact binary value ("%.800e") rounded half up at 15 digits,
// StoredNumberText to_chars' shortest digits, and the decimal after a
// fraction printf's "%.3e" read back and shown. Over decimals as typed (up to
// 22 places, 15 digits and beyond), their binary neighbours, halfway cases of
// the 15-digit grid, whole numbers near 10^15 and arbitrary bit patterns.
TEST(NumberText, AgreesWithTheCLibrarysDigits) {
    auto check = [](double x) {
        if (!std::isfinite(x) || x == 0)
            return;
        std::vector<char> exact(1200);
        std::snprintf(exact.data(), exact.size(), "%.800e", x);
        ASSERT_EQ(ValueOfText(FloatToStr(x, ",")), ValueOfScientific(exact.data(), true)) << x;
        if (std::fabs(x) >= DBL_MIN) {
            char shortest[64];
            *std::to_chars(shortest, shortest + sizeof shortest, x, std::chars_format::scientific)
                 .ptr = '\0';
            ASSERT_EQ(ValueOfText(StoredNumberText(x, ".")), ValueOfScientific(shortest, false))
                << x;
        }
        if (std::fabs(x) >= 1e-3 && std::fabs(x) < 1e18) {
            char four[32];
            std::snprintf(four, sizeof four, "%.3e", x);
            EXPECT_EQ(ExactNumberText(x, {1, 3}, ","),
                      "1/3 ≈ " + FloatToStr(std::strtod(four, nullptr), ","))
                << x;
        }
    };
    std::mt19937_64 rng(2026);
    for (int i = 0; i < 30000; ++i) {
        const long long m = static_cast<long long>(rng() % 2000000000000001) - 1000000000000000;
        const double typed = std::strtod(
            (std::to_string(m >> (rng() % 40)) + "e-" + std::to_string(rng() % 25)).c_str(),
            nullptr);
        check(typed);
        check(std::nextafter(typed, 0.0));
        check(std::nextafter(typed, 2 * typed));
        // Halfway between two 15-digit neighbours: 16 digits ending in 5.
        const long long halfway = static_cast<long long>(rng() % 100000000000000) * 10 + 5;
        check(std::strtod((std::to_string(halfway) + "e-" + std::to_string(rng() % 30)).c_str(),
                          nullptr));
        std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        check(x);
        check(1e15 - static_cast<double>(rng() % 1000) * 0.5);
        check(static_cast<double>(rng() % 1000) * 0.1 + static_cast<double>(rng() % 100) * 0.01);
    }
    for (double x : {0.1,
                     0.3,
                     1e-7,
                     1e-8,
                     1.5e-22,
                     1e-22,
                     9.99999999999999e-8,
                     999999999999999.9,
                     123456789012345.6,
                     0.1 + 0.2,
                     1e15 - 0.5,
                     4503599627370495.5,
                     2.675,
                     DBL_MIN,
                     DBL_MAX,
                     DBL_TRUE_MIN,
                     1.0 / 3,
                     8.0 / 3,
                     999.95,
                     9999.5})
        for (double s : {1.0, -1.0})
            check(s * x);
}

// The text of numbers for other programs: the shortest digits that read back
// as the very double, a point whatever the locale; a negative zero keeps its
// sign, so a problem file reads back as the very doubles written.
TEST(ShortestText, ShortestDigitsThatReadBack) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1e300, "1e+300"},
        {2.0 / 3, "0.6666666666666666"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.5, "-2.5"},
        {1e-7, "1e-07"},
        {2, "2"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {DBL_TRUE_MIN, "5e-324"},
        {0.0, "0"},
        {-0.0, "-0"},
    };
    for (const auto& c : cases) {
        const std::string text = ShortestText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
        EXPECT_EQ(TextToFloat(text), std::optional<double>(c.value)) << text;
    }
}
