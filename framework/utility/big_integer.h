// A very large number as a mantissa m (1 <= |m| < 10, or 0) times 10 to the exponent e, for
// counts that outgrow every integer. Shown with unit suffixes: 1.5K, 2M, 3.25B, 7T, then aa,
// ab, ... zz. An impossible result (text that is no number, a division by zero) is an error
// value: it stays an error through arithmetic, compares false and shows as "error".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZelkFramework {

class BigInteger {
 public:
  static constexpr int PowLimit = 100;
  // The unit of 10^3 (i + 1): K, M, B, T, aa, ab, ..., az, ba, ..., zz.
  static const std::array<std::string, 4 + 26 * 26>& sDisplayPostfix();

  double m = 0;
  int64_t e = 0;

  BigInteger() = default;
  BigInteger(double mantissa, int64_t exponent) : m(mantissa), e(exponent) { Normalize(); }
  BigInteger(int64_t value);  // NOLINT: numbers convert as they do for plain integers
  BigInteger(int value) : BigInteger(static_cast<int64_t>(value)) {}  // NOLINT
  static BigInteger FromDouble(double value);
  // "12345", "-1.5e300", "2.5e1000000"; an error value (logged) for anything else.
  static BigInteger Parse(std::string_view text);
  static BigInteger Error();

  bool IsError() const;
  void Normalize();

  BigInteger operator-() const { return {-m, e}; }
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return a + (-b); }
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  // Dividing by zero gives the error value (logged).
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  BigInteger& operator+=(const BigInteger& o) { return *this = *this + o; }
  BigInteger& operator-=(const BigInteger& o) { return *this = *this - o; }
  BigInteger& operator*=(const BigInteger& o) { return *this = *this * o; }
  BigInteger& operator/=(const BigInteger& o) { return *this = *this / o; }

  // -1, 0 or 1; 2 when either is an error (every comparison is then false).
  static int Compare(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
  friend bool operator<(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == -1; }
  friend bool operator>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 1; }
  friend bool operator<=(const BigInteger& a, const BigInteger& b) {
    int c = Compare(a, b);
    return c == -1 || c == 0;
  }
  friend bool operator>=(const BigInteger& a, const BigInteger& b) {
    int c = Compare(a, b);
    return c == 1 || c == 0;
  }

  static BigInteger Abs(const BigInteger& x) { return {x.m < 0 ? -x.m : x.m, x.e}; }
  // x to the power n: by multiplication up to PowLimit, by logarithms beyond.
  static BigInteger Pow(const BigInteger& x, int64_t n);

  // The value as a double (infinite past its range).
  double ToDouble() const;
  // "999", "1.5K", "12.34M", "1aa"; at most two decimals, cut rather than rounded so a value
  // never shows as the next unit; past the table "1.5e2031".
  std::string ToDisplayString() const;
  // "1.5e20".
  std::string ToString() const;
};

}  // namespace ZelkFramework
