#pragma once

#include <chrono>
#include <string>

namespace velkor {

/// The time since 1970 began in UTC, cut toward zero. It takes a date (year-month-day or
/// month/day/year, with "-", "/" or "."), then optionally a time ("8:30", "20:30:15.25", "8:30 PM")
/// and a zone ("Z", "+08:00"). Without a zone it is the device's local time at that date. Throws
/// for anything else.
std::chrono::milliseconds ParseDateTime(const std::string& text);

}  // namespace velkor
