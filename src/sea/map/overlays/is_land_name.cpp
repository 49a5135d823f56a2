/*
 * Holds a label over a fixed sea point, which `SetData` stores and each later frame uses to place
 * it again.
 */
#include "sea/map/overlays/is_land_name.h"

#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "sea/map/battle_map.h"

namespace velkor {

void IsLandName::Describe(TypeBuilder<IsLandName>& type) {
  type.Base<SeaLabel>();
}

IsLandName::IsLandName() {
  constexpr float kRate = 0.125f;
  updateScale = true;
  rate = kRate;
}

void IsLandName::SetData(Vector3 pos) {
  positon = pos;
  // Needs a battle map, and comes before `StandOver`, which would do nothing without the camera.
  seaCamera = BattleMap::instance->cameraSea->GetTransform();
  StandOver(positon);
}

}  // namespace velkor
