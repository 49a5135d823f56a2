#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

namespace velkor {

enum class LogLevel {
  Info,
  Warning,
  Error,      ///< A failure that the code expected and handled.
  Exception,  ///< A failure that ended a callback.
};

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string trace;  ///< Exceptions only.
};

/// The process's log. Any thread may write to it.
namespace Log {

void Write(const LogEntry& entry);
void Exception(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...))});
}

/// Prints an entry on the standard error stream; programs install it as a hook.
void Print(const LogEntry& entry);

}  // namespace Log

/// Hears log entries for as long as it lives, one at a time, on the thread that wrote them. What a
/// hook logs itself goes to the other hooks only.
class LogHook {
 public:
  enum class Threads { All, Own };

  explicit LogHook(std::function<void(const LogEntry&)> listener, Threads threads = Threads::All);
  ~LogHook();
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;
};

/// The edge of a callback: an exception ends `callback` alone and is logged. False if one did.
template <class Callback>
bool Guarded(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

}  // namespace velkor
