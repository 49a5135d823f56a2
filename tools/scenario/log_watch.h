#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace velkor {

/// Keeps the log of a scenario, and knows which errors it was told to expect.
class LogWatch {
 public:
  LogWatch();

  /// Lets errors and exceptions that contain `text` pass from now on, those of this frame too.
  void Allow(const std::string& text);
  /// Whether a line containing `text` has been logged since the last one that was taken for it.
  bool Take(const std::string& text);
  /// True when an error or exception was logged that was neither allowed nor taken.
  bool HasSurprise();

 private:
  std::mutex mutex;
  std::vector<LogEntry> entries;
  std::vector<std::string> allowed;
  size_t checked = 0;  ///< The entries before this one hold no surprise.
  LogHook hook;
};

}  // namespace velkor
