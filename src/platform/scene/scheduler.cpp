/*
 * Runs routines, which pause on a Wait, and delayed calls of methods by name. Start runs a routine
 * at once up to its first wait; Resume then advances those that are due at one kind of moment, and
 * RunDueCalls makes the calls. Stopping or cancelling merely marks an entry, which leaves its list
 * later, so the loops stay valid when the code they run starts or stops others.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// A float delay of a whole number of frames must not cost one frame more.
constexpr double kDueTolerance = 1e-6;

double Now(bool isRealTime) {
  return isRealTime ? Time::Real() : World::Current().clock.Now();
}

}  // namespace

RoutineId Scheduler::Start(Component& owner, Routine routine, std::string name) {
  const RoutineId id = ++lastId;
  runs.push_back(std::make_unique<Run>(Run{id, owner, std::move(name), std::move(routine)}));
  // The routine may start others and so regrow `runs`; the reference holds because each Run has
  // its own heap block.
  Advance(*runs.back());
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& run : runs) {
    if (run->id == id) run->hasEnded = true;
  }
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (const auto& run : runs) {
    if (run->owner.Id() == owner.Id() && (name.empty() || run->name == name)) run->hasEnded = true;
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(runs,
                             [id](const auto& run) { return run->id == id && !run->hasEnded; });
}

void Scheduler::Resume(Wait::At at) {
  if (at == Wait::At::EndOfFrame) ++endOfFramePasses;
  // Routines started meanwhile lie beyond the count, and have had their turn.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    Run& run = *runs[i];
    if (run.hasEnded || run.wait->at != at) continue;
    bool isDue = false;
    run.hasEnded = !Guarded([&] { isDue = IsDue(run); });
    if (isDue) Advance(run);
  }
  Sweep();
}

void Scheduler::Sweep() {
  if (depth > 0) return;
  // A routine's locals may start or stop others as they go, so it leaves the list first.
  std::vector<std::unique_ptr<Run>> ended;
  for (auto& run : runs) {
    if (run->hasEnded) ended.push_back(std::move(run));
  }
  // The moves left nulls, which Stop and IsRunning would dereference. They must be gone before
  // `ended` is destroyed on return.
  if (!ended.empty()) std::erase(runs, nullptr);
}

void Scheduler::Advance(Run& run) {
  ++depth;
  // Stays null if the routine throws, which ends the run below.
  run.wait = nullptr;
  Guarded([&] { run.wait = run.routine.Advance(); });
  --depth;

  if (!run.wait) {
    run.hasEnded = true;
    return;
  }
  run.due = Now(run.wait->isRealTime) + run.wait->seconds;
  run.waitedAt = Tick(run.wait->at);
}

bool Scheduler::IsDue(const Run& run) const {
  const Wait& wait = *run.wait;
  // Even a wait of zero seconds lasts until the next tick of its kind.
  if (Tick(wait.at) == run.waitedAt) return false;
  if (wait.seconds > 0 && Now(wait.isRealTime) + kDueTolerance < run.due) return false;
  return !wait.condition || wait.condition();
}

long Scheduler::Tick(Wait::At at) const {
  const Clock& clock = World::Current().clock;
  if (at == Wait::At::Frame) return clock.frameCount;
  return at == Wait::At::FixedStep ? clock.fixedSteps : endOfFramePasses;
}

bool Scheduler::Call::Matches(const Component& component, std::string_view name) const {
  return owner.Id() == component.Id() && (name.empty() || method == name);
}

void Scheduler::AddCall(Component& owner, std::string method, float delay, float interval) {
  calls.push_back({owner, std::move(method), Now(false) + delay, interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view method) {
  for (Call& call : calls) {
    if (call.Matches(owner, method)) call.owner = nullptr;
  }
}

bool Scheduler::HasCall(const Component& owner, std::string_view method) const {
  return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(owner, method); });
}

void Scheduler::RunDueCalls() {
  const double now = Now(false);
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    if (!calls[i].owner || now + kDueTolerance < calls[i].due) continue;
    // A copy, since the called method may add calls and so move the list's storage.
    const Call call = calls[i];
    // Counts from the due time, not from now, so repeats don't drift. Late ones catch up one per
    // pass: due at 1.0 with interval 0.1, a pass at 1.25 calls once and sets 1.1.
    calls[i].due += call.interval;
    if (!(call.interval > 0)) calls[i].owner = nullptr;
    Guarded([&] { CallByName(*call.owner, call.method); });
  }
  std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace velkor
