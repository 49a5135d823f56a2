/*
 * Moves a component through its life and passes its routines and delayed calls to the world's
 * scheduler. `Refresh` compares the switches with the hooks already run and calls those that are
 * due; `Finish` ends it for good. Flags change before the hook they belong to, because a hook may
 * switch things and come back into `Refresh`.
 */
#include "platform/scene/component.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  // While its object is still being put together, waking is left to whoever is doing that.
  if (isAwake) Refresh();
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
  if (!routine) throw Error("the routine has been started already");
  if (!owner->IsActiveInScene() || hasFinished) {
    Log::Error("{}: a routine cannot start on the inactive object {}", type->name, owner->Path());
    return 0;
  }
  // Set before the start, since the routine runs at once to its first wait and may hide its
  // object, which must then stop it.
  hasRoutines = true;
  return World::Get<Scheduler>().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) {
  World::Get<Scheduler>().Stop(id);
}

void Component::StopRoutine(std::string_view name) {
  // The scheduler takes an empty name as every routine of the component, so it must not get
  // through here.
  if (!name.empty()) World::Get<Scheduler>().Stop(*this, name);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) World::Get<Scheduler>().Stop(*this, {});
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return World::Get<Scheduler>().IsRunning(id);
}

void Component::CallLater(const std::string& method, float delay) {
  // An interval of 0 makes it a single call.
  CallRepeatedly(method, delay, 0);
}

void Component::CallRepeatedly(const std::string& method, float delay, float interval) {
  if (!type->HasMethod(method)) throw Error("{} describes no method {}", type->name, method);
  World::Get<Scheduler>().AddCall(*this, method, delay, interval);
}

void Component::CancelCalls(std::string_view method) {
  World::Get<Scheduler>().CancelCalls(*this, method);
}

bool Component::IsCallPending(std::string_view method) const {
  return World::Get<Scheduler>().HasCall(*this, method);
}

void Component::OnFixedStep() {
  World::Get<Lifecycle>().Leave(*this, Lifecycle::kFixedStep);
}
void Component::OnFrame() {
  World::Get<Lifecycle>().Leave(*this, Lifecycle::kFrame);
}
void Component::OnLateFrame() {
  World::Get<Lifecycle>().Leave(*this, Lifecycle::kLateFrame);
}

void Component::Refresh() {
  if (hasFinished) return;
  if (!isAwake && owner->IsActiveInScene()) {
    // Set first, so that `SetEnabled` inside `OnWake` refreshes without waking it again.
    isAwake = true;
    Guarded([this] { OnWake(); });
  }
  // Comes before the early return below: a disabled component may still have routines, and its
  // running state does not change when the object is hidden.
  if (!owner->IsActiveInScene()) StopAllRoutines();

  // Read after OnWake, which may have switched the component or its object off.
  const bool shouldRun = isEnabled && owner->IsActiveInScene();
  if (shouldRun == isRunning) return;
  // If `OnEnable` disables the component, the nested `Refresh` sees it running and calls
  // `OnDisable`.
  isRunning = shouldRun;
  if (shouldRun && !hasStarted) World::Get<Lifecycle>().QueueStart(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  // From here `Refresh` does nothing and `StartRoutine` refuses, so the hooks below cannot revive
  // it. One that never woke gets no `OnDestroy`.
  if (std::exchange(hasFinished, true)) return;
  if (std::exchange(isRunning, false)) Guarded([this] { OnDisable(); });
  if (isAwake) Guarded([this] { OnDestroy(); });
  StopAllRoutines();
  if (hasStarted) World::Get<Lifecycle>().LeaveAll(*this);
}

void Destroy(Ref<Component> component, float delay) {
  if (!component) return;
  if (component.As<Transform>()) throw Error("a transform goes only with its object");
  World::Get<Hierarchy>().QueueDestroy(component->Owner(), component, delay);
}

}  // namespace velkor
