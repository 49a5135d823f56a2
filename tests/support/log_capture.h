#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace velkor {

/// Collects the log. Errors and exceptions that the test has not taken by its end fail it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// Removes the entries of that level which contain `text`, and counts them.
  int Take(LogLevel level, const std::string& text);

 private:
  std::mutex mutex;
  std::vector<LogEntry> entries;
  LogHook hook;
};

/// Matches a function that throws with `text` in its message: EXPECT_THAT([&] { ... }, Fails("x")).
inline auto Fails(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace velkor
