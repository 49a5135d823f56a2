#include "platform/host/activity.h"

#include "platform/host/desktop_activity.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

struct InstalledActivity {
  std::unique_ptr<Activity> activity;
};

}  // namespace

Activity& Activity::Current() {
  auto& activity = World::Get<InstalledActivity>().activity;
  if (!activity) activity = std::make_unique<DesktopActivity>();
  return *activity;
}

void Activity::Install(std::unique_ptr<Activity> activity) {
  World::Get<InstalledActivity>().activity = std::move(activity);
}

}  // namespace velkor
