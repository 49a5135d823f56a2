/*
 * Passes each log entry to the hooks registered in one process-wide list. A LogHook adds its
 * listener when made and removes it when destroyed, and Write calls those that hear the current
 * thread. One mutex covers all of this and stays held while listeners run, so a slow listener
 * delays other threads that log.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/error.h"

namespace velkor {
namespace {

struct Listener {
  // Identifies the entry for removal by the hook's address.
  const LogHook* hook;
  std::function<void(const LogEntry&)> call;
  std::thread::id onlyThread;  ///< Of no thread when all are heard.
  bool isRunning = false;
};

struct Listeners {
  // Recursive because a listener may itself write to the log, which enters Write again on the same
  // thread.
  std::recursive_mutex mutex;
  std::list<Listener> all;
};

Listeners& TheListeners() {
  // For the process: any thread writes to the log, also where there is no world.
  static Listeners listeners;
  return listeners;
}

bool Hears(const Listener& listener) {
  // Keeps a listener from hearing entries written during its own call, which would otherwise
  // recurse without end. Others still hear them.
  if (listener.isRunning) return false;
  return listener.onlyThread == std::thread::id() ||
         listener.onlyThread == std::this_thread::get_id();
}

}  // namespace

void Log::Write(const LogEntry& entry) {
  Listeners& listeners = TheListeners();
  std::scoped_lock lock(listeners.mutex);
  for (Listener& listener : listeners.all) {
    if (!Hears(listener)) continue;
    listener.isRunning = true;
    Guarded([&] { listener.call(entry); });
    listener.isRunning = false;
  }
}

void Log::Exception(const std::exception& exception) {
  const auto* traced = dynamic_cast<const velkor::Error*>(&exception);
  // Others' exceptions carry no trace; the place that caught them is the next best thing.
  std::string trace = traced ? traced->Trace() : velkor::Error("").Trace();
  Write({LogLevel::Exception, exception.what(), std::move(trace)});
}

void Log::Print(const LogEntry& entry) {
  // Indexed by the value of LogLevel, so the order must match that enum.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  const std::string text =
      kPrefixes[static_cast<int>(entry.level)] + entry.message + '\n' + entry.trace;
  // A single call for the whole text keeps entries from different threads from mixing.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

LogHook::LogHook(std::function<void(const LogEntry&)> listener, Threads threads) {
  // Own means the thread that constructs the hook.
  const auto onlyThread = threads == Threads::Own ? std::this_thread::get_id() : std::thread::id();
  std::scoped_lock lock(TheListeners().mutex);
  TheListeners().all.push_back({this, std::move(listener), onlyThread});
}

LogHook::~LogHook() {
  // Waits for a Write under way on another thread, so that thread is not left calling a removed
  // listener.
  std::scoped_lock lock(TheListeners().mutex);
  TheListeners().all.remove_if([this](const Listener& listener) { return listener.hook == this; });
}

}  // namespace velkor
