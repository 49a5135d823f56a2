/*
 * Takes components from the waiting list to their per-frame hooks. StartPending enters each in the
 * rosters of all three passes before its OnStart, and Run walks one roster. Leaving only sets a
 * bit, and Prune erases later, so a roster keeps its shape during a pass; StartPending must not
 * run within one either.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>

#include "platform/core/log.h"

namespace velkor {

void Lifecycle::StartPending() {
  // By index: starting one component may create more.
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* component = waiting[i].Get();
    // A component that is not running is dropped here and must be queued again to start. The flag
    // makes duplicates in the list harmless.
    if (!component || !component->isRunning || component->hasStarted) continue;
    component->hasStarted = true;
    Join(*component);
    Guarded([component] { component->OnStart(); });
  }
  waiting.clear();
}

void Lifecycle::Run(Pass pass) {
  static constexpr void (Component::*kHooks[])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                    &Component::OnLateFrame};
  StartPending();
  // Comes after the starts, so a component that leaves this pass in its OnStart is not called.
  Prune();
  const auto hook = kHooks[pass];
  for (Component* component : rosters[pass].members) {
    if (component->isRunning) Guarded([=] { (component->*hook)(); });
  }
}

void Lifecycle::Leave(Component& component, Pass pass) {
  // The bit for kLateFrame is 1 << 2 = 4, and a component that has left all three passes holds 7.
  const int bit = 1 << pass;
  if (!(component.unusedPasses & bit)) rosters[pass].hasLeavers = true;
  component.unusedPasses |= bit;
}

void Lifecycle::LeaveAll(Component& component) {
  for (Pass pass : {kFixedStep, kFrame, kLateFrame}) {
    Leave(component, pass);
  }
}

void Lifecycle::Prune() {
  for (int pass = 0; pass < kPassCount; ++pass) {
    if (!std::exchange(rosters[pass].hasLeavers, false)) continue;
    std::erase_if(rosters[pass].members,
                  [pass](const Component* member) { return member->unusedPasses & (1 << pass); });
  }
}

void Lifecycle::Join(Component& component) {
  for (Roster& roster : rosters) {
    // A late starter still takes its place by age: serial 5 goes between 3 and 9.
    const auto place = std::ranges::upper_bound(roster.members, component.serial, {},
                                                [](const Component* c) { return c->serial; });
    roster.members.insert(place, &component);
  }
}

}  // namespace velkor
