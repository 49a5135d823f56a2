/*
 * Gathers log entries under a mutex, as they may come from several threads. `Take` removes the
 * expected ones, and the destructor turns the errors that are left into test failures.
 */
#include "tests/support/log_capture.h"

namespace velkor {

// `hook` is the last member, so the mutex and the list exist before it and outlive it.
LogCapture::LogCapture()
    : hook([this](const LogEntry& entry) {
        std::scoped_lock lock(mutex);
        entries.push_back(entry);
      }) {}

LogCapture::~LogCapture() {
  std::scoped_lock lock(mutex);
  for (const LogEntry& entry : entries) {
    if (entry.level < LogLevel::Error) continue;
    ADD_FAILURE() << "unexpected in the log: " << entry.message << '\n' << entry.trace;
  }
}

int LogCapture::Take(LogLevel level, const std::string& text) {
  std::scoped_lock lock(mutex);
  return static_cast<int>(std::erase_if(entries, [&](const LogEntry& entry) {
    return entry.level == level && entry.message.find(text) != std::string::npos;
  }));
}

}  // namespace velkor
