#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velkor {

/// Runs the routines and the delayed calls by name of all components. They use it through their own
/// members, `StartRoutine` and `CallLater`.
class Scheduler {
 public:
  RoutineId Start(Component& owner, Routine routine, std::string name);
  void Stop(RoutineId id);
  /// An empty name stops them all.
  void Stop(const Component& owner, std::string_view name);
  bool IsRunning(RoutineId id) const;
  void Resume(Wait::At at);

  /// Repeats when `interval` is positive.
  void AddCall(Component& owner, std::string method, float delay, float interval);
  /// In both, an empty name stands for any.
  void CancelCalls(const Component& owner, std::string_view method);
  bool HasCall(const Component& owner, std::string_view method) const;
  void RunDueCalls();

  /// Frees the routines that have ended, unless one is running.
  void Sweep();

 private:
  struct Run {
    RoutineId id;
    Ref<Component> owner;
    std::string name;
    Routine routine;
    const Wait* wait = nullptr;
    double due = 0;
    long waitedAt = 0;  ///< The tick of its wait's kind in which it began to wait.
    bool hasEnded = false;
  };

  struct Call {
    bool Matches(const Component& component, std::string_view name) const;

    Ref<Component> owner;  ///< Empty once made or cancelled.
    std::string method;
    double due;
    float interval;
  };

  void Advance(Run& run);
  bool IsDue(const Run& run) const;
  long Tick(Wait::At at) const;

  std::vector<std::unique_ptr<Run>> runs;  ///< By ascending id.
  std::vector<Call> calls;
  RoutineId lastId = 0;
  long endOfFramePasses = 0;
  int depth = 0;  ///< Of routines running inside one another.
};

}  // namespace velkor
