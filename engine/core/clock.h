// Wall clock: dates and times as 100 ns ticks since 0001-01-01 00:00, in UTC or local time,
// and one injectable clock for the whole game, so tests and testers can move time
// (--clock-offset, or a fixed fake time in tests).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
  static constexpr int64_t kUnixEpochTicks = 621355968000000000;      // 1970-01-01
  static constexpr int64_t kFileTimeEpochTicks = 504911232000000000;  // 1601-01-01

  constexpr DateTime() = default;
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  // File times: 100 ns ticks since 1601-01-01 UTC.
  static DateTime FromFileTime(int64_t fileTime);     // as local time
  static DateTime FromFileTimeUtc(int64_t fileTime);  // as UTC
  int64_t ToFileTime() const;                         // local or unspecified are taken as local

  int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfYear() const;  // 1..366
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  DateTime Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_}; }
  DateTime AddSeconds(double s) const;
  DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
  }
  double ToUnixSeconds() const {
    return static_cast<double>(ticks_ - kUnixEpochTicks) / kTicksPerSecond;
  }
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Fixed, culture-independent texts: "MM/dd/yyyy" and "MM/dd/yyyy HH:mm:ss".
  std::string ToShortDateString() const;
  std::string ToString() const;
  // Reads either text form; false (and `out` untouched) for anything else.
  static bool TryParse(std::string_view text, DateTime& out,
                       DateTimeKind kind = DateTimeKind::Local);
  // The calendar date as "yyyy-MM-dd", the same in every language and region.
  std::string ToIsoDateString() const;
  // Reads "yyyy-MM-dd" (midnight of that day); false (and `out` untouched) for anything else.
  static bool TryParseIsoDate(std::string_view text, DateTime& out,
                              DateTimeKind kind = DateTimeKind::Local);
  // The moment in UTC as "yyyy-MM-ddTHH:mm:ssZ" (a local time is converted, any other is taken
  // as UTC), so a stored end time reads the same in every language and region.
  std::string ToIsoUtcString() const;
  // Reads "yyyy-MM-ddTHH:mm:ssZ" as UTC; false (and `out` untouched) for anything else.
  static bool TryParseIsoUtc(std::string_view text, DateTime& out);

  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

class Clock {
 public:
  static DateTime UtcNow();
  static DateTime Now();  // local
  // Shifts every answer by this many seconds (the tester's --clock-offset).
  static void SetOffsetSeconds(double seconds);
  static double OffsetSeconds();
  // Freezes the clock at a UTC time (tests); nullopt goes back to the system clock.
  static void SetFixedUtc(std::optional<DateTime> utc);
  // Moves a fixed clock on, or grows the offset of a running one.
  static void Advance(double seconds);
  // Local time zone offset from UTC at the given UTC time, in seconds.
  static int64_t LocalOffsetSeconds(const DateTime& utc);
};

}  // namespace engine
