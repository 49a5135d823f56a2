/*
 * Refuses input from which no battle can be built, with an error that names the first field found
 * wrong. The own side is checked before the enemy's, and the comparison of ids comes last, because
 * each later step reads what the earlier ones have proved present.
 */
#include "fight/engine/data/fight_data_check.h"

#include "fight/engine/hex/battle_grid.h"
#include "platform/core/error.h"

namespace velkor {
namespace {

/// `sitesTaken` are those of the other side, when both stand on one battlefield.
void CheckSide(const std::optional<FightPlayerData>& side, std::string_view name,
               FightTypeCode fightType, size_t sitesTaken) {
  if (!side) throw Error("fight data: {} is missing", name);
  if (side->userData.userID.empty()) throw Error("fight data: {}.userData.userID is missing", name);

  const std::vector<FightSeamanData>& crew = side->seamanData;
  // Cannot wrap below zero: sitesTaken is 0 or the size of a crew that has already passed this
  // check. With 32 sites, 20 crew on one side leave 12 for the other.
  const size_t sitesLeft = BattleGrid::kSiteCount - sitesTaken;
  if (crew.size() > sitesLeft) {
    throw Error("fight data: {}.seamanData: {} crew for {} sites", name, crew.size(), sitesLeft);
  }

  if (fightType == FightTypeCode::Ship) {
    if (!side->shipData) throw Error("fight data: {}.shipData is missing", name);
    // Positions go unchecked in a ship battle.
    return;
  }
  for (size_t i = 0; i < crew.size(); ++i) {
    if (crew[i].Position >= 0 && crew[i].Position < BattleGrid::kSiteCount) continue;
    throw Error("fight data: {}.seamanData[{}].Position: expected 0 to {}, got {}", name, i,
                BattleGrid::kSiteCount - 1, crew[i].Position);
  }
}

}  // namespace

void CheckFightData(const FightData& data, FightTypeCode fightType) {
  CheckSide(data.selfBattleData, "selfBattleData", fightType, 0);
  // The own side can be read here because the call above throws when it is missing.
  CheckSide(data.enemyBattleData, "enemyBattleData", fightType,
            fightType == FightTypeCode::Crew ? data.selfBattleData->seamanData.size() : 0);

  const std::string& enemyId = data.enemyBattleData->userData.userID;
  if (enemyId == data.selfBattleData->userData.userID) {
    throw Error("fight data: enemyBattleData.userData.userID: both sides are \"{}\"", enemyId);
  }
}

}  // namespace velkor
