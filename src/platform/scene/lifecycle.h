#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace velkor {

/// Starts components and calls their per-frame hooks, in the order of their creation.
class Lifecycle {
 public:
  enum Pass { kFixedStep, kFrame, kLateFrame, kPassCount };

  void QueueStart(Component& component) { waiting.push_back(component); }
  void StartPending();
  /// Starts what is pending first.
  void Run(Pass pass);

  /// Takes effect at the next `Prune`.
  void Leave(Component& component, Pass pass);
  void LeaveAll(Component& component);
  /// Must run between a component's leaving and its memory being freed, and not within a pass.
  void Prune();

 private:
  struct Roster {
    std::vector<Component*> members;
    bool hasLeavers = false;
  };

  void Join(Component& component);

  std::array<Roster, kPassCount> rosters;
  std::vector<Ref<Component>> waiting;
};

}  // namespace velkor
