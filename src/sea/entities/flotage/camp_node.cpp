/*
 * Turns the post to its angle and has the map make a label at its position; any collider that the
 * ship enters reports the camp.
 */
#include "sea/entities/flotage/camp_node.h"

#include "platform/core/type_builder.h"
#include "sea/map/battle_map.h"

namespace velkor {

void CampNode::Describe(TypeBuilder<CampNode>& builder) {
  builder.Base<Flotage>().Field<&CampNode::campNodeInfo>("campNodeInfo", Scripted | ReadOnly);
}

void CampNode::Init() {
  Flotage::Init();
  GetTransform().SetLocalEulerAngles({0, 0, angle});
  campNodeInfo = BattleMap::instance->AddNameInfo(position)->GetTransform();
}

bool CampNode::ShipEnterTrigger(PlayerShip&, Collider2D&) {
  Report(SeaTriggerCode::EnterCamp, type);
  return true;
}

void CampNode::Death(bool beKilled) {
  // A post that dies before `Init` has no label yet.
  if (campNodeInfo) Destroy(campNodeInfo->Owner());
  Flotage::Death(beKilled);
}

}  // namespace velkor
