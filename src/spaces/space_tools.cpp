/*
 * Holds helpers shared by the spaces: a random point in a box, an event passed on to the scripts,
 * and the loading of a ship model with a logged failure.
 */
#include "spaces/space_tools.h"

#include "frame/boot/app_boot.h"
#include "frame/load/load_tools.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace velkor {

Vector3 RandomPointIn(const Bounds& box) {
  // Braces, unlike parentheses, fix the order.
  return {Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y),
          Random::Range(box.min.z, box.max.z)};
}

void SendSpaceEvent(const std::string& type, const std::string& name) {
  // Needs the boot object and its script host to exist already.
  AppBoot::instance->slua->SendEvent(type, name);
}

Ref<SceneObject> LoadShipModel(const std::string& moudule, const std::string& name,
                               SceneObject& holder) {
  const Ref<SceneObject> model = LoadTools::LoadGameObject(moudule, name, holder);
  // The empty Ref is still returned, so callers have to test it.
  if (!model) Log::Error("舰船模型为空");
  return model;
}

}  // namespace velkor
