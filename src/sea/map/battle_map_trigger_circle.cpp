/*
 * Turns ships crossing a round area into trigger codes for the script. Init must run for the
 * circle to get its place and its collider's radius. After that the player's ship is announced
 * through Report, while an NPC goes straight to BattleMap with its own id and genre.
 */
#include "sea/map/battle_map_trigger_circle.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {

void BattleMapTriggerCircle::Describe(TypeBuilder<BattleMapTriggerCircle>& type) {
  type.Base<CollisionModel>().Field<&BattleMapTriggerCircle::raidu>("raidu", Stored);
}

void BattleMapTriggerCircle::Init() {
  CollisionModel::Init();
  GetTransform().SetPosition(position);
  GetComponent<CircleCollider>()->SetRadius(raidu);
}

bool BattleMapTriggerCircle::ShipEnterTrigger(PlayerShip& other, Collider2D& /*collider*/) {
  TriggerEnter(other);
  Report(SeaTriggerCode::EnterCircle, kNoGenre);
  return true;
}

void BattleMapTriggerCircle::TriggerExit(CollisionModel& other) {
  CollisionModel::TriggerExit(other);
  Report(SeaTriggerCode::LeaveCircle, kNoGenre);
}

void BattleMapTriggerCircle::SeaNpcEnterTrigger(SeaNpc& other, Collider2D& /*collider*/) {
  // Monster is tried first; an NPC that is neither a monster nor an offline player gets no report
  // at all.
  const bool isMonster = dynamic_cast<Monster*>(&other);
  if (!isMonster && !dynamic_cast<OffLinePlayer*>(&other)) return;

  const NpcType genre = isMonster ? NpcType::Monster : NpcType::OffLinePlayer;
  BattleMap::instance->Trigger(SeaTriggerCode::NpcEnterCircle, ID, other.soleID,
                               static_cast<int>(genre));
}

void BattleMapTriggerCircle::CreatMapUI(const std::string& path, const std::string& name) {
  // The earlier object must go before mapUI is overwritten, or this class would lose its handle to
  // it.
  RemoveMapUI();
  mapUI = LoadRequired(path, name);
  mapUI->GetTransform().SetParent(GetTransform());
  mapUI->GetTransform().SetLocalPosition({});
}

}  // namespace velkor
