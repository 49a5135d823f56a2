/*
 * Collects log entries through a hook and answers a scenario's questions about them; one mutex
 * guards the entries, the allowed texts and the progress of the search.
 */
#include "tools/scenario/log_watch.h"

#include <algorithm>

namespace velkor {
namespace {

bool Mentions(const LogEntry& entry, const std::string& text) {
  return entry.message.find(text) != std::string::npos;
}

}  // namespace

LogWatch::LogWatch()
    : hook([this](const LogEntry& entry) {
        std::scoped_lock lock(mutex);
        entries.push_back({entry.level, entry.message});
      }) {}

void LogWatch::Allow(const std::string& text) {
  std::scoped_lock lock(mutex);
  allowed.push_back(text);
}

bool LogWatch::Take(const std::string& text) {
  std::scoped_lock lock(mutex);
  // The oldest match is blanked rather than erased, so the positions that `checked` counts do not
  // shift.
  const auto found =
      std::ranges::find_if(entries, [&](const LogEntry& entry) { return Mentions(entry, text); });
  if (found == entries.end()) return false;
  *found = {};
  return true;
}

bool LogWatch::HasSurprise() {
  std::scoped_lock lock(mutex);
  // The search stops on a surprise without passing it, so a later Allow or Take can still settle
  // it.
  for (; checked < entries.size(); ++checked) {
    const LogEntry& entry = entries[checked];
    const auto allows = [&](const std::string& text) { return Mentions(entry, text); };
    if (entry.level >= LogLevel::Error && std::ranges::none_of(allowed, allows)) return true;
  }
  return false;
}

}  // namespace velkor
