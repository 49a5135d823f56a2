/*
 * Creates the services in a fixed order, drives them through each frame and takes them down in
 * reverse. The list of services owns them, while a static pointer for each type gives quick
 * access, so both must change together.
 */
#include "platform/scene/world.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/hierarchy.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace velkor {

World::World() {
  if (current) throw Error("there is a world already");
  // Must be set before the first Get, which registers a new service through Current.
  current = this;

  // Made first so that they go last: other services may still own objects.
  Get<Scheduler>();
  Get<Lifecycle>();
  Get<Hierarchy>();
}

World::~World() {
  Get<Hierarchy>().DestroyEverything();
  while (!services.empty()) {
    // Moved out so that the service dies at the end of this turn, when it has left the list and
    // its static pointer is null. Its destructor can then no longer find it, and a service made
    // meanwhile is taken down by a later turn.
    const Service newest = std::move(services.back());
    services.pop_back();
    *newest.instance = nullptr;
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Error("there is no world");
  return *current;
}

void World::Step(double elapsed) {
  auto& lifecycle = Get<Lifecycle>();
  auto& scheduler = Get<Scheduler>();

  clock.BeginFrame(elapsed);
  RunPhase(Phase::Input);
  lifecycle.StartPending();
  while (clock.NextFixedStep()) {
    lifecycle.Run(Lifecycle::kFixedStep);
    RunPhase(Phase::Contacts);
    scheduler.Resume(Wait::At::FixedStep);
  }
  lifecycle.Run(Lifecycle::kFrame);
  RunPhase(Phase::Tweens);
  scheduler.RunDueCalls();
  scheduler.Resume(Wait::At::Frame);
  RunPhase(Phase::Animation);
  lifecycle.Run(Lifecycle::kLateFrame);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  scheduler.Resume(Wait::At::EndOfFrame);
  Get<Hierarchy>().DestroyDue();
  RunPhase(Phase::FrameEnd);
}

void World::Add(Service service) {
  *service.instance = service.owner.get();
  services.push_back(std::move(service));
}

void World::RunPhase(Phase phase) {
  // By index: one service may be the first to use another.
  for (size_t i = 0; i < services.size(); ++i) {
    // The pointer is copied out first, since the call may add a service and so move the list. A
    // newcomer lands at the end and still gets this phase.
    if (FrameService* service = services[i].inFrames) Guarded([&] { service->OnPhase(phase); });
  }
}

}  // namespace velkor
