/*
 * Turns a written date, with an optional time, AM or PM and zone, into milliseconds since 1970 in
 * UTC, or throws. The text is trimmed and put in upper case, matched against one pattern, checked
 * for its ranges and then put together from the pattern's groups.
 */
#include "frame/lua_tools/date_time.h"

#include <ctime>
#include <regex>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

using namespace std::chrono;

constexpr size_t kLongestText = 64;
constexpr int kHalfDay = 12;

/// The groups of the pattern.
enum Part {
  // The values follow the order of the opening brackets in kPattern; a new capturing group there
  // shifts all that come after it.
  kFirst = 1,
  kSecond,
  kThird,
  kHour,
  kMinute,
  kSecs,
  kFraction,
  kHalf,
  kZone,
  kZoneHour,
  kZoneMinute
};
constexpr char kPattern[] = R"((\d{1,4})[-/.](\d\d?)[-/.](\d{1,4}))"
                            R"((?:(?:T| +)(\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d+))?)?)"
                            R"( *([AP]M)? *(Z|[-+](\d\d):?(\d\d))?)?)";

/// 0 for a part that was left out.
int Number(const std::smatch& parts, Part part) {
  return ParseInt(parts.str(part)).value_or(0);
}

year_month_day DateOf(const std::smatch& parts) {
  const int first = Number(parts, kFirst);
  const int second = Number(parts, kSecond);
  const int third = Number(parts, kThird);
  // Three or four digits in front are the year, as in 2024-3-14; otherwise the order is 3/14/2024.
  // The day can have four digits here, and 257 could wrap to 1 inside `day`, so it is cut to 32,
  // which ok() rejects.
  if (parts.length(kFirst) > 2) return year(first) / second / std::min(third, 32);
  return year(third) / first / second;
}

int HourOf(const std::smatch& parts) {
  const int hour = Number(parts, kHour);
  if (!parts[kHalf].matched || hour > kHalfDay) return hour;
  // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
  return hour % kHalfDay + (parts.str(kHalf) == "PM" ? kHalfDay : 0);
}

/// The moment at which the zone's clocks, by default the device's, show `clock`.
seconds MomentOf(seconds clock, const std::smatch& parts) {
  if (parts[kZone].matched) {
    const minutes offset = hours(Number(parts, kZoneHour)) + minutes(Number(parts, kZoneMinute));
    // 14:00 at "+02:00" is 12:00 UTC, so a plus is subtracted. "Z" has no digits and gives an
    // offset of 0.
    return parts.str(kZone).starts_with('-') ? clock + offset : clock - offset;
  }
  const std::time_t shown = clock.count();
  std::tm fields{};
  // Splits the clock time into fields without shifting it. mktime then reads them as local time,
  // and -1 lets it work out daylight saving.
  gmtime_r(&shown, &fields);
  fields.tm_isdst = -1;
  return seconds(std::mktime(&fields));
}

}  // namespace

milliseconds ParseDateTime(const std::string& text) {
  static const std::regex kExpression(kPattern);
  const std::string plain = ToUpper(Trim(text));
  std::smatch parts;
  if (plain.size() > kLongestText || !std::regex_match(plain, parts, kExpression) ||
      !DateOf(parts).ok() || HourOf(parts) >= 2 * kHalfDay || Number(parts, kMinute) >= 60 ||
      Number(parts, kSecs) >= 60) {
    throw Error("\"{}\" is not a date and time", text);
  }
  const seconds clock = sys_days(DateOf(parts)).time_since_epoch() + hours(HourOf(parts)) +
                        minutes(Number(parts, kMinute)) + seconds(Number(parts, kSecs));
  // The padding makes "5" into "500000" microseconds, which is 500 milliseconds; digits after the
  // sixth are cut off.
  const microseconds fraction(*ParseInt((parts.str(kFraction) + "000000").substr(0, 6)));
  return duration_cast<milliseconds>(MomentOf(clock, parts) + fraction);
}

}  // namespace velkor
