/*
 * Hands a drift to the water's material and, at the start, to a value shared through the world.
 * The two are separate afterwards: `Speed` and `SetSpeed` work on the shared one, while a later
 * change of `speed` reaches the material alone.
 */
#include "sea/map/overlays/sea_move_speed.h"

#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

struct SharedDrift {
  Vector3 speed;
};

}  // namespace

void SeaMoveSpeed::Describe(TypeBuilder<SeaMoveSpeed>& type) {
  type.Base<Component>()
      .Property<&SeaMoveSpeed::Speed, &SeaMoveSpeed::SetSpeed>("Speed", Scripted)
      .Field<&SeaMoveSpeed::speed>("speed", Stored | Scripted)
      .Method<&SeaMoveSpeed::SetFloat>("SetFloat", Scripted);
}

Vector3 SeaMoveSpeed::Speed() {
  return World::Get<SharedDrift>().speed;
}

void SeaMoveSpeed::SetSpeed(Vector3 value) {
  World::Get<SharedDrift>().speed = value;
}

void SeaMoveSpeed::SetFloat(const std::string& key, float value) {
  GetComponent<MeshRenderer>()->OwnMaterial()->SetFloat(key, value);
}

void SeaMoveSpeed::OnFrame() {
  // `curSpeed` starts empty, which equals no vector, so the first frame sets the material even for
  // a drift of zero; later frames do so after a change.
  if (curSpeed == speed) return;
  curSpeed = speed;
  GetComponent<MeshRenderer>()->OwnMaterial()->SetVector("_WaveSpeed", {speed.x, speed.y, speed.z});
}

}  // namespace velkor
