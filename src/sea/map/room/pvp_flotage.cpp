/*
 * Handles what a room's pickup does when a ship touches it, and the effect that an object leaves
 * where it was destroyed.
 */
#include "sea/map/room/pvp_flotage.h"

#include "platform/assets/scenes.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/sea_content.h"
#include "sea/map/room/player_pvp_ship.h"

namespace velkor {

void PvpFlotage::Describe(TypeBuilder<PvpFlotage>& type) {
  type.Base<Flotage>().Field<&PvpFlotage::pvpFlotageKind>("pvpFlotageKind", Stored);
}

bool PvpFlotage::ShipEnterTrigger(PlayerPvpShip& other, Collider2D& /*collider*/) {
  // For the ships of other players the circle stays on.
  if (other.isPlayer || other.isRobot) circleCollider2D->SetEnabled(false);
  return false;
}

void PvpFlotageDestroyCreateEffect::Describe(TypeBuilder<PvpFlotageDestroyCreateEffect>& type) {
  type.Base<Component>()
      .Field<&PvpFlotageDestroyCreateEffect::path>("path", Stored)
      .Field<&PvpFlotageDestroyCreateEffect::prefabName>("prefabName", Stored);
}

void PvpFlotageDestroyCreateEffect::OnDestroy() {
  // While the scene unloads, a new effect would be created in the middle of the teardown.
  if (canceled || Scenes::IsUnloading()) return;
  // The effect goes under the parent, since this object is on its way out.
  LoadAt(path, prefabName, GetTransform().Parent(), GetTransform().Position());
}

}  // namespace velkor
