/*
 * Converts between tick counts and calendar fields, writes and strictly parses the fixed text
 * forms, and tells the current time. DaysFromCivil and CivilFromDays are inverses over day
 * numbers, and the date getters, FromCivil and the parsers rest on them. UtcNow takes the frozen
 * time if one is set, else the system clock, and adds the offset; Now turns that into local time
 * with the zone offset from localtime_r. gClockMutex guards the frozen time and the offset.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

// Days since 0001-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm, shifted).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from 1 March, so a leap day comes last and January and February belong to
  // the year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 first to round down: year
  // -1 falls in era -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day within the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: era 4, yoe 369 and doe 135080 give 584388 + 135080 - 719468 = 0.
  int64_t daysFrom1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
  return daysFrom1970 + 719162;  // 0001-01-01 .. 1970-01-01
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
  // The net shift of 306 days moves day 0 from 0001-01-01 back to 1 March of year 0, the start of
  // an era.
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. The last term keeps the final day of an era in
  // year 399: 145999 / 365, where 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

std::mutex gClockMutex;
double gOffsetSeconds = 0;
std::optional<DateTime> gFixed;

}  // namespace

// Does no range check: a day past the month's end rolls over, so 30 February 2025 becomes 2 March.
// The kind is only attached, nothing is converted.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
  return {secs * kTicksPerSecond, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  // Present-day tick counts exceed 2^53, so a double carries them only to within a few ticks.
  return {kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), kind};
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
  return {kFileTimeEpochTicks + fileTime, DateTimeKind::Utc};
}

DateTime DateTime::FromFileTime(int64_t fileTime) {
  return FromFileTimeUtc(fileTime).ToLocalTime();
}

int64_t DateTime::ToFileTime() const {
  DateTime utc = kind_ == DateTimeKind::Utc ? *this : ToUniversalTime();
  return utc.ticks_ - kFileTimeEpochTicks;
}

int DateTime::Year() const {
  int y, m, d;
  // The division truncates toward zero, so the calendar getters expect ticks_ of 0 or more.
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks_ / kTicksPerDay, y, m, d);
  return d;
}
int DateTime::Hour() const {
  return static_cast<int>((ticks_ % kTicksPerDay) / (kTicksPerSecond * 3600));
}
int DateTime::Minute() const {
  return static_cast<int>((ticks_ % (kTicksPerSecond * 3600)) / (kTicksPerSecond * 60));
}
int DateTime::Second() const {
  return static_cast<int>((ticks_ % (kTicksPerSecond * 60)) / kTicksPerSecond);
}
int DateTime::DayOfYear() const {
  int64_t days = ticks_ / kTicksPerDay;
  return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}
int DateTime::DayOfWeek() const {
  // Adding 1 makes day 0 a Monday (1); 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday

DateTime DateTime::AddSeconds(double s) const {
  return {ticks_ + static_cast<int64_t>(std::llround(s * kTicksPerSecond)), kind_};
}

DateTime DateTime::ToLocalTime() const {
  // An Unspecified time is taken as UTC here but as local in ToUniversalTime, so either call
  // shifts it.
  if (kind_ == DateTimeKind::Local) return *this;
  return {ticks_ + Clock::LocalOffsetSeconds(*this) * kTicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset at the local time read as UTC is right except within an hour of a change.
  int64_t off = Clock::LocalOffsetSeconds(DateTime(ticks_, DateTimeKind::Utc));
  // The second lookup corrects the first near a change. Where a zone goes from +1 h to +2 h at
  // 01:00 UTC, local 01:30 first finds +2 h; the guess of 23:30 then finds +1 h, giving 00:30 UTC.
  DateTime guess(ticks_ - off * kTicksPerSecond, DateTimeKind::Utc);
  off = Clock::LocalOffsetSeconds(guess);
  return {ticks_ - off * kTicksPerSecond, DateTimeKind::Utc};
}

std::string DateTime::ToShortDateString() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", Month(), Day(), Year());
  return buf;
}

std::string DateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(),
                Minute(), Second());
  return buf;
}

bool DateTime::TryParse(std::string_view text, DateTime& out, DateTimeKind kind) {
  auto num = [&](size_t pos, size_t len, int& v) {
    if (pos + len > text.size()) return false;
    v = 0;
    for (size_t i = pos; i < pos + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      v = v * 10 + (text[i] - '0');
    }
    return true;
  };
  int mo, d, y, h = 0, mi = 0, s = 0;
  // Only these two lengths pass, which keeps the fixed indexes below inside the text.
  if (text.size() != 10 && text.size() != 19) return false;
  if (!num(0, 2, mo) || text[2] != '/' || !num(3, 2, d) || text[5] != '/' || !num(6, 4, y))
    return false;
  if (text.size() == 19) {
    if (text[10] != ' ' || !num(11, 2, h) || text[13] != ':' || !num(14, 2, mi) ||
        text[16] != ':' || !num(17, 2, s))
      return false;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || h > 23 || mi > 59 || s > 59) return false;
  DateTime t = FromCivil(y, mo, d, h, mi, s, kind);
  // FromCivil rolled an overlong day into the next month; with d at most 31, that always changes
  // the day number.
  if (t.Day() != d) return false;  // 02/30 and the like
  out = t;
  return true;
}

std::string DateTime::ToIsoDateString() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", Year(), Month(), Day());
  return buf;
}

bool DateTime::TryParseIsoDate(std::string_view text, DateTime& out, DateTimeKind kind) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int parts[3] = {0, 0, 0};
  const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
  }
  const int y = parts[0], mo = parts[1], d = parts[2];
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31) return false;
  DateTime t = FromCivil(y, mo, d, 0, 0, 0, kind);
  if (t.Day() != d) return false;  // 2025-02-30 and the like
  out = t;
  return true;
}

std::string DateTime::ToIsoUtcString() const {
  const DateTime u = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
  char buf[32];
  // Fractions of a second are cut, not rounded, so reading the text back can give a slightly
  // earlier time.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", u.Year(), u.Month(), u.Day(),
                u.Hour(), u.Minute(), u.Second());
  return buf;
}

bool DateTime::TryParseIsoUtc(std::string_view text, DateTime& out) {
  if (text.size() != 20 || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z')
    return false;
  DateTime day;
  if (!TryParseIsoDate(text.substr(0, 10), day, DateTimeKind::Utc)) return false;
  int parts[3] = {0, 0, 0};
  for (size_t p = 0; p < 3; ++p) {
    // The two-digit fields start at 11, 14 and 17, for hour, minute and second.
    for (size_t i = 11 + 3 * p; i < 13 + 3 * p; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
  }
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
  out = day.AddSeconds(parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]);
  return true;
}

DateTime Clock::UtcNow() {
  std::lock_guard<std::mutex> lock(gClockMutex);
  if (gFixed) return gFixed->AddSeconds(gOffsetSeconds);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  // One microsecond is 10 ticks.
  DateTime t(DateTime::kUnixEpochTicks + us * 10, DateTimeKind::Utc);
  return t.AddSeconds(gOffsetSeconds);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetOffsetSeconds(double seconds) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  gOffsetSeconds = seconds;
}

double Clock::OffsetSeconds() {
  std::lock_guard<std::mutex> lock(gClockMutex);
  return gOffsetSeconds;
}

void Clock::SetFixedUtc(std::optional<DateTime> utc) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  // The ticks are taken as UTC whatever kind they carry. A Local tag left in place would make
  // Now() skip its conversion.
  gFixed = utc ? std::optional<DateTime>(DateTime(utc->ticks(), DateTimeKind::Utc)) : std::nullopt;
}

void Clock::Advance(double seconds) {
  std::lock_guard<std::mutex> lock(gClockMutex);
  // Just one of the two moves, because UtcNow adds the offset to a frozen time as well and would
  // count the step twice.
  if (gFixed) {
    gFixed = gFixed->AddSeconds(seconds);
  } else {
    gOffsetSeconds += seconds;
  }
}

int64_t Clock::LocalOffsetSeconds(const DateTime& utc) {
  double unix = utc.ToUnixSeconds();
  // Beyond about 633 years either side of 1970 the offset is 0, so conversions there leave the
  // ticks as they are.
  if (unix < -2e10 || unix > 2e10) return 0;
  // Rounds down so that times before 1970 land in the right second: -0.5 becomes -1, where a plain
  // cast gives 0.
  std::time_t t = static_cast<std::time_t>(std::floor(unix));
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return 0;
  // Seconds east of UTC, daylight saving at that moment included.
  return tm.tm_gmtoff;
}

}  // namespace engine
