/*
 * Checks a number held as a decimal mantissa m and a power-of-ten exponent e, which lets it go far
 * past the range of a double. Arithmetic and ordering come first, then the error value that bad
 * text or a division by zero produces, then the shortened display text. An error passes through
 * later arithmetic and makes comparisons false, so callers have to ask IsError.
 */
#include "framework/utility/big_integer.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace ZelkFramework {
namespace {

TEST(BigIntegerTest, ArithmeticAndComparison) {
  BigInteger a(1500), b = BigInteger::Parse("2.5e3");
  EXPECT_EQ(a.m, 1.5);
  EXPECT_EQ(a.e, 3);
  EXPECT_EQ((a + b).ToDouble(), 4000);
  EXPECT_EQ((a - b).ToDouble(), -1000);
  EXPECT_EQ((a * b).ToDouble(), 3'750'000);
  EXPECT_DOUBLE_EQ((b / a).ToDouble(), 2500.0 / 1500.0);
  // Zero has no leading digit to scale by, so its exponent is fixed at 0.
  EXPECT_EQ(BigInteger(0).e, 0);
  // Far past a double's range, and a term too small to count.
  BigInteger huge = BigInteger::Parse("3e1000000");
  EXPECT_EQ(huge.e, 1'000'000);
  EXPECT_EQ(huge + BigInteger(5), huge);
  // Exponents add and 3 * 3 = 9 stays below 10, so no carry raises the exponent further.
  EXPECT_EQ((huge * huge).e, 2'000'000);

  // Ascending, so comparing neighbours is enough. The first entry has a larger exponent than -3
  // yet must sort below it, because the sign reverses the effect of the exponent.
  const BigInteger ordered[] = {BigInteger::Parse("-2e50"),
                                BigInteger(-3),
                                BigInteger(0),
                                BigInteger(7),
                                BigInteger(12),
                                huge};
  for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
    EXPECT_LT(ordered[i], ordered[i + 1]) << i;
    EXPECT_GT(ordered[i + 1], ordered[i]) << i;
    EXPECT_FALSE(ordered[i] == ordered[i + 1]) << i;
  }
  EXPECT_EQ(BigInteger::Abs(BigInteger(-3)), BigInteger(3));
  EXPECT_EQ(BigInteger::Pow(BigInteger(2), 10).ToDouble(), 1024);
  BigInteger big = BigInteger::Pow(BigInteger(10), 500);  // past the multiplication limit
  EXPECT_EQ(big.e, 500);
  // The mantissa may pick up rounding error for so large a power, hence a tolerance here and an
  // exact check on the exponent.
  EXPECT_NEAR(big.m, 1, 1e-9);
  EXPECT_EQ(BigInteger::Pow(BigInteger(-2), 3).ToDouble(), -8);
  EXPECT_DOUBLE_EQ(BigInteger::Pow(BigInteger(2), -2).ToDouble(), 0.25);
}

TEST(BigIntegerTest, BadTextAndDivisionByZeroAreErrors) {
  engine::testing::LogCapture log;
  for (const char* text : {"", "abc", "1.5x", "1e", "1,5"}) {
    BigInteger x = BigInteger::Parse(text);
    EXPECT_TRUE(x.IsError()) << text;
  }
  BigInteger zero = BigInteger(1) / BigInteger(0);
  EXPECT_TRUE(zero.IsError());
  EXPECT_TRUE((zero + BigInteger(1)).IsError());
  // Like a NaN, an error is not equal even to itself, so == cannot be used to detect one.
  EXPECT_FALSE(zero == zero);
  EXPECT_FALSE(zero < BigInteger(1));
  EXPECT_FALSE(zero >= BigInteger(1));
  EXPECT_EQ(zero.ToDisplayString(), "error");
  // Five bad texts and one division make six; adding to, comparing or displaying an existing error
  // logs nothing more.
  EXPECT_EQ(log.Count(spdlog::level::err), 6);
}

TEST(BigIntegerTest, DisplayUsesTheSuffixTable) {
  // Digits past the second decimal are cut, not rounded: 12345 is 12.345K and shows 12.34K, and
  // 999999 never becomes 1000K. The suffix index is the exponent divided by 3, less 1: 1e15 gives
  // 4, "aa", and 1e93 gives 30, which is 26 places after "aa" and so "ba".
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},          {"999", "999"},        {"1000", "1K"},      {"1500", "1.5K"},
      {"12345", "12.34K"}, {"999999", "999.99K"}, {"2e6", "2M"},       {"3.25e9", "3.25B"},
      {"7e12", "7T"},      {"1e15", "1aa"},       {"4.2e18", "4.2ab"}, {"1e93", "1ba"},
      {"-1500", "-1.5K"},  {"1.1e3", "1.1K"},
  };
  for (auto [text, shown] : cases)
    EXPECT_EQ(BigInteger::Parse(text).ToDisplayString(), shown) << text;
  EXPECT_EQ(BigInteger::sDisplayPostfix()[4], "aa");
  EXPECT_EQ(BigInteger::sDisplayPostfix().back(), "zz");
  // The index would be 5000 / 3 - 1 = 1665, past the last suffix, so the text falls back to
  // mantissa and exponent.
  EXPECT_EQ(BigInteger::Parse("1e5000").ToDisplayString(), "1e5000");
}

}  // namespace
}  // namespace ZelkFramework
