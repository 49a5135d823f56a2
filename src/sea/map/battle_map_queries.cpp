/*
 * Answers what is near the player or near a given point, and finds entities by id. The lookups by
 * id go straight to the registries, the nearest searches share one template that measures from the
 * player's ship, and GetPosNearTargetPos probes the grid in widening rings. Finding nothing is an
 * ordinary result here: an empty ref, an empty list or kNoFreePosition.
 */
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "sea/entities/flotage/flotage.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/trade_player.h"
#include "sea/map/battle_map.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/registries/battle_map_monster_mgr.h"
#include "sea/map/registries/battle_offline_player_mgr.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

// Also a limit, since an entity at this distance or farther is not chosen.
constexpr float kFarthestNearest = 9999999;
// Callers must compare with this value to notice a failed search. Its x lies outside the largest
// sea, whose edges are at most 250 units from the centre.
constexpr Vector3 kNoFreePosition{999, 0, 0};
constexpr int kSearchedRings = 10;
constexpr int kFullTurn = 360;

// An empty id accepts every entity; otherwise ID is compared, not soleID. Of two entities equally
// near, the earlier in the list wins, because the comparison is strict.
template <class Entity>
Ref<Entity> Nearest(const SeaList<Entity>& list, const std::string& id, const PlayerShip& ship) {
  Ref<Entity> nearest;
  float least = kFarthestNearest;
  for (const Ref<Entity> entity : list.All()) {
    if (!id.empty() && entity->ID != id) continue;
    const float distance =
        Distance(entity->GetTransform().Position(), ship.GetTransform().Position());
    if (distance < least) {
      least = distance;
      nearest = entity;
    }
  }
  return nearest;
}

template <class Ship>
std::vector<std::string> SoleIds(const std::vector<Ref<Ship>>& ships) {
  std::vector<std::string> ids;
  for (const Ref<Ship> ship : ships) {
    ids.push_back(ship->soleID);
  }
  return ids;
}

}  // namespace

void BattleMap::DescribeQueries(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::GetNearestOffLinePlayer>("GetNearestOffLinePlayer", Scripted)
      .Method<&BattleMap::GetPosNearTargetPos>("GetPosNearTargetPos", Scripted)
      .Method<&BattleMap::GetAllNearPlayerNpcSoleID>("GetAllNearPlayerNpcSoleID", Scripted);
}

Ref<Monster> BattleMap::GetNearestMonster(const std::string& id) const {
  return Nearest(_mgrMonster->allMonster, id, *playerShip);
}

Ref<OffLinePlayer> BattleMap::GetNearestOffLinePlayer(const std::string& id) const {
  return Nearest(_mgrOfflinePlayer->allOffLinePlayer, id, *playerShip);
}

Ref<Flotage> BattleMap::GetNearestFloat(const std::string& id) const {
  return Nearest(_mgrFlotage->allFlotage, id, *playerShip);
}

Ref<SeaNpc> BattleMap::FindNpc(const std::string& soleID, int type) const {
  // The type can come from a script as a plain int. A value outside NpcType matches no case and
  // reaches the return below.
  switch (static_cast<NpcType>(type)) {
    case NpcType::Monster:
      return DesigneeMonster(soleID);
    case NpcType::OffLinePlayer:
      return DesigneeOffLinePlayer(soleID);
    case NpcType::TradePlayer:
      return _mgrOfflinePlayer->GetTradePlayerFromId(soleID);
  }
  return nullptr;
}

Ref<Monster> BattleMap::DesigneeMonster(const std::string& soleID) const {
  return _mgrMonster->GetMonsterFromSoleID(soleID);
}

Ref<OffLinePlayer> BattleMap::DesigneeOffLinePlayer(const std::string& soleID) const {
  return _mgrOfflinePlayer->GetPlayerFromId(soleID);
}

Ref<Flotage> BattleMap::DesigneeFloat(const std::string& soleID) const {
  return _mgrFlotage->GetFlotageFromSoleID(soleID);
}

Vector3 BattleMap::GetPosNearTargetPos(Vector3 tarPos, float minDis) const {
  RequireFinite(tarPos, "the target");
  const AI::GridManager& grid = AI::GridManager::GetInstance();
  // Whole cells, rounded up: a distance of 0.9 with cells 0.2 wide is 4.5, which gives 5.
  const float cells = std::ceil(minDis / grid.Width());
  // Also false when minDis is NaN. The upper bound drops radii too large for the grid and keeps
  // the angle step below from shrinking towards zero, which would make the loop extremely long.
  const bool mayMeetGrid = minDis >= 0 && cells < grid.MaxLine() + grid.MaxColumn();
  if (!mayMeetGrid) return kNoFreePosition;

  const AI::MazePoint centre = grid.PosToMazePoint(tarPos);
  // Moves about one cell along the first ring: 11.3 degrees for 5 cells, and 90 for 0 cells, so it
  // is not zero there either. Outer rings keep the same step and are probed more sparsely.
  const float step = std::atan2(1.0f, cells) * kRadToDeg;
  Vector3 found = kNoFreePosition;
  for (int ring = 0; ring < kSearchedRings; ++ring) {
    const float radius = cells + ring;
    // The random start varies which cells are probed, so equal calls can give different answers.
    const float start = Random::Range(0, kFullTurn);
    for (float angle = start; angle < start + kFullTurn; angle += step) {
      const int x = centre.x + ToInt(std::cos(angle * kDegToRad) * radius);
      const int y = centre.y + ToInt(std::sin(angle * kDegToRad) * radius);
      // The search goes on after a hit, so the result is the last free cell probed, not the first.
      // With 5 cells the radii run from 5 to 14.
      if (grid.CanMove(x, y)) found = grid.GetGridPosition(x, y);
    }
  }
  return found;
}

std::vector<std::string> BattleMap::GetAllNearPlayerNpcSoleID(float dis, int type) const {
  Log::Info("GetAllNearPlayerNpcSoleID {}   {}", FormatNumber(dis), type);
  const Vector3 pos = playerShip->GetTransform().Position();
  // As in FindNpc, an unknown type is no error; it gives an empty list.
  switch (static_cast<NpcType>(type)) {
    case NpcType::Monster:
      return SoleIds(_mgrMonster->GetAllMonsterNearPos(pos, dis));
    case NpcType::OffLinePlayer:
      return SoleIds(_mgrOfflinePlayer->GetAllOffLinePlayerNearPos(pos, dis));
    case NpcType::TradePlayer:
      return SoleIds(_mgrOfflinePlayer->GetAllTradePlayerNearPos(pos, dis));
  }
  return {};
}

}  // namespace velkor
