/*
 * Keeps the panel on the ship: each frame it takes the ship's position and copies the sea camera's
 * tilt about x, so that it leans as the camera does. Without a ship or a map it stays where it is.
 */
#include "sea/entities/ships/player_ship_info.h"

#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "sea/map/battle_map.h"

namespace velkor {

void PlayerShipInfo::Describe(TypeBuilder<PlayerShipInfo>& type) {
  type.Base<Component>()
      .Field<&PlayerShipInfo::ship>("ship", Stored)
      .Method<&PlayerShipInfo::SetStage>("SetStage", Scripted);
}

void PlayerShipInfo::OnStart() {
  GetTransform().SetLocalScale(kOne);
}

void PlayerShipInfo::OnFrame() {
  if (!ship || !BattleMap::instance) return;
  const float tilt = BattleMap::instance->cameraSea->GetTransform().LocalEulerAngles().x;
  GetTransform().SetPosition(ship->GetTransform().Position());
  GetTransform().SetLocalEulerAngles({tilt, 0, 0});
}

}  // namespace velkor
