/*
 * Does arithmetic on decimal mantissa and exponent pairs held in a double and an integer, so
 * results keep about 16 significant digits whatever their size. The operators build their results
 * through the normalizing constructor, and comparison and display rely on that form. Errors travel
 * as a NaN mantissa, checked before each calculation. Code that sets the two public fields
 * directly has to call Normalize itself.
 */
#include "framework/utility/big_integer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

#include "framework/utility/number_text.h"

namespace ZelkFramework {

namespace {
// Beyond this difference of exponents the smaller term is below a double's precision.
constexpr int64_t kPrecisionDigits = 17;
}  // namespace

const std::array<std::string, 4 + 26 * 26>& BigInteger::sDisplayPostfix() {
  static const auto table = [] {
    std::array<std::string, 4 + 26 * 26> t{"K", "M", "B", "T"};
    size_t i = 4;
    for (char a = 'a'; a <= 'z'; ++a)
      for (char b = 'a'; b <= 'z'; ++b) t[i++] = std::string{a, b};
    return t;
  }();
  return table;
}

// A double holds integers exactly only up to 2^53; larger values may lose their last digits here.
BigInteger::BigInteger(int64_t value) : m(static_cast<double>(value)), e(0) { Normalize(); }

BigInteger BigInteger::FromDouble(double value) {
  if (!std::isfinite(value)) return Error();
  return {value, 0};
}

BigInteger BigInteger::Error() {
  BigInteger x;
  x.m = std::numeric_limits<double>::quiet_NaN();
  return x;
}

bool BigInteger::IsError() const { return !std::isfinite(m); }

void BigInteger::Normalize() {
  if (IsError()) {
    m = std::numeric_limits<double>::quiet_NaN();
    e = 0;
    return;
  }
  if (m == 0) {
    e = 0;
    return;
  }
  // 12345 gives shift 4 and becomes 1.2345e4; 0.05 gives floor(-1.3) = -2 and becomes 5e-2.
  int64_t shift = static_cast<int64_t>(std::floor(std::log10(std::fabs(m))));
  m /= std::pow(10.0, static_cast<double>(shift));
  e += shift;
  // log10 may miss by one at the edges.
  if (std::fabs(m) >= 10) {
    m /= 10;
    ++e;
  } else if (std::fabs(m) < 1) {
    m *= 10;
    --e;
  }
}

BigInteger BigInteger::Parse(std::string_view text) {
  std::string_view t = TrimSpaces(text);
  // The exponent is read on its own, so it may run past a double's range.
  size_t ex = t.find_first_of("eE");
  double mantissa = 0;
  int64_t exponent = 0;
  if (!TryParseDouble(t.substr(0, ex), mantissa) ||
      (ex != std::string_view::npos && !TryParseInt(t.substr(ex + 1), exponent))) {
    spdlog::error("BigInteger: \"{}\" is not a number", text);
    return Error();
  }
  // The written mantissa may have any size: "150e3" normalizes to 1.5e5.
  return {mantissa, exponent};
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  if (a.IsError() || b.IsError()) return BigInteger::Error();
  if (a.m == 0) return b;
  if (b.m == 0) return a;
  const BigInteger& big = a.e >= b.e ? a : b;
  const BigInteger& small = a.e >= b.e ? b : a;
  int64_t gap = big.e - small.e;
  if (gap > kPrecisionDigits) return big;
  // The smaller term is brought to the larger exponent: 1.5e3 + 5e2 has gap 1, so 1.5 + 0.5 gives
  // 2e3.
  return {big.m + small.m / std::pow(10.0, static_cast<double>(gap)), big.e};
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  if (a.IsError() || b.IsError()) return BigInteger::Error();
  // The product of two mantissas stays below 100, and the constructor moves the extra digit: 5e2 *
  // 4e3 = 20e5 = 2e6.
  return {a.m * b.m, a.e + b.e};
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  if (a.IsError() || b.IsError()) return BigInteger::Error();
  if (b.m == 0) {
    spdlog::error("BigInteger: division by zero");
    return BigInteger::Error();
  }
  return {a.m / b.m, a.e - b.e};
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
  if (a.IsError() || b.IsError()) return 2;
  auto sign = [](double v) { return (v > 0) - (v < 0); };
  int sa = sign(a.m), sb = sign(b.m);
  // Signs are settled first: zero has exponent 0, so by exponents alone it would rank above 0.5,
  // stored as 5e-1.
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  int order = 0;
  if (a.e != b.e)
    order = a.e < b.e ? -1 : 1;
  else if (a.m != b.m)
    order = std::fabs(a.m) < std::fabs(b.m) ? -1 : 1;
  // The order so far is by magnitude and flips for negatives: -2e5 against -3e4 gives 1, returned
  // as -1.
  return sa > 0 ? order : -order;
}

BigInteger BigInteger::Pow(const BigInteger& x, int64_t n) {
  if (x.IsError()) return Error();
  // A negative power of zero ends in the division's error value.
  if (n < 0) return BigInteger(1) / Pow(x, -n);
  if (n <= PowLimit) {
    BigInteger result(1);
    for (int64_t i = 0; i < n; ++i) result *= x;
    return result;
  }
  // log10(0) is minus infinity, which has no whole exponent to split off.
  if (x.m == 0) return {};
  // log10 |x^n| = n (log10 |m| + e), split into a whole exponent and a fraction.
  double logValue =
      static_cast<double>(n) * (std::log10(std::fabs(x.m)) + static_cast<double>(x.e));
  double whole = std::floor(logValue);
  // 2^200 has logarithm 60.206, so the whole part is 60 and 10^0.206 gives about 1.607e60. The
  // sign, dropped by fabs, returns for odd powers.
  double mantissa = std::pow(10.0, logValue - whole);
  if (x.m < 0 && n % 2 != 0) mantissa = -mantissa;
  return {mantissa, static_cast<int64_t>(whole)};
}

double BigInteger::ToDouble() const {
  if (IsError()) return std::numeric_limits<double>::quiet_NaN();
  // Doubles end near 1.8e308 and 4.9e-324, so past 400 the result is settled without pow.
  if (e > 400) return m > 0 ? HUGE_VAL : -HUGE_VAL;
  if (e < -400) return 0;
  return m * std::pow(10.0, static_cast<double>(e));
}

std::string BigInteger::ToDisplayString() const {
  if (IsError()) return "error";
  if (m == 0) return "0";
  // Below 1000 the fraction is dropped, so 0.5 shows as 0.
  if (e < 3) return fmt::format("{}", static_cast<int64_t>(std::trunc(ToDouble())));
  const auto& postfix = sDisplayPostfix();
  int64_t unit = e / 3 - 1;
  // The 680 units end at exponent 2042; larger values take the e form.
  if (unit >= static_cast<int64_t>(postfix.size())) return ToString();
  // 12345 has e = 4: unit 0 is K, and 1.2345 * 10^1 is cut to 12.34K.
  double shown = m * std::pow(10.0, static_cast<double>(e % 3));
  // Two decimals, cut; a tiny nudge keeps 1.1 from showing as 1.09.
  shown = std::trunc(shown * 100 + (shown > 0 ? 1e-9 : -1e-9)) / 100;
  // The decimal point stops the trimming of zeros, so 10.00 becomes 10 and not 1.
  std::string number = fmt::format("{:.2f}", shown);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number + postfix[static_cast<size_t>(unit)];
}

std::string BigInteger::ToString() const {
  if (IsError()) return "error";
  return fmt::format("{}e{}", m, e);
}

}  // namespace ZelkFramework
