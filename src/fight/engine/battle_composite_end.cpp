/*
 * Decides who has won and writes the closing report. A crew battle ends through Die and a ship
 * battle through ShipDie, while the clock calls GameOver directly. Whichever comes first settles
 * the result, and the report sums up what is left of both sides at that moment.
 */
#include "fight/engine/battle_composite.h"
#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/roles/fight_role_ship.h"
#include "fight/engine/roles/fight_team.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

// Negative, to stand apart from the 0 of a ship that has no hit points left.
constexpr float kNoShip = -1;

}  // namespace

// A side without any fighters counts as fallen, because `all_of` is true for an empty list. With
// two teams, one left standing gives 1 < 2 and wins; if both have fallen, the winner is an empty
// id.
void BattleComposite::Die() {
  if (fightType != FightTypeCode::Crew) return;

  std::vector<std::string> teamsStanding;
  for (const FightTeam* team : teams) {
    if (!std::ranges::all_of(Fighters(team->isPlayer), &FightRole::IsDead)) {
      teamsStanding.push_back(team->teamId);
    }
  }
  if (teamsStanding.size() < teams.size()) GameOver(teamsStanding.empty() ? "" : teamsStanding[0]);
}

void BattleComposite::ShipDie(const std::string& teamId) {
  const auto other =
      std::ranges::find_if(teams, [&](const FightTeam* team) { return team->teamId != teamId; });
  GameOver(other == teams.end() ? "" : (*other)->teamId);
}

void BattleComposite::GameOver(const std::string& winner) {
  // Several deaths can fall in one step; the first verdict stands and no second report is raised.
  if (isEnd) return;
  isFight = false;
  isEnd = true;

  auto& report = AddReport<FightReportGameOver>(winner, time);
  report.playerShipHp = GetPlayerShipHpLeft();
  report.crewHps = GetPlayerRoleHpLeft();
  report.enemyHurt = GetEnemyRoleHpHurt();
}

// The dead are included, so they still appear in the closing report.
std::vector<const FightRole*> BattleComposite::Fighters(bool ofPlayer) const {
  std::vector<const FightRole*> fighters;
  for (const FightRole* role : listAllRoles) {
    if (role->type == RoleType::Fighter && role->isPlayer == ofPlayer) fighters.push_back(role);
  }
  return fighters;
}

float BattleComposite::GetPlayerShipHpLeft() const {
  // The ship of a crew battle is never initialised, and so has no hit points at all.
  const auto ship = std::ranges::find_if(listAllShips, &FightRole::isPlayer);
  if (ship == listAllShips.end() || (*ship)->HpMax() == 0) return kNoShip;
  return Ratio((*ship)->hp, (*ship)->HpMax());
}

// One flat list with three items per fighter: uid, share of hp left and mp. Two fighters give six
// items.
std::string BattleComposite::GetPlayerRoleHpLeft() const {
  std::vector<std::string> items;
  for (const FightRole* fighter : Fighters(/*ofPlayer=*/true)) {
    items.push_back(fighter->uid);
    items.push_back(FormatNumber(Ratio(fighter->hp, fighter->HpMax())));
    items.push_back(std::to_string(fighter->mp));
  }
  return Join(items, ",");
}

std::string BattleComposite::GetEnemyRoleHpHurt() const {
  std::vector<std::string> items;
  for (const FightRole* fighter : Fighters(/*ofPlayer=*/false)) {
    // Measures from where the fighter started. One that began with 400 of 1000 and ends with 150
    // has lost 250, not 850.
    const int64_t startHp = fighter->hpInit > 0 ? fighter->hpInit : fighter->HpMax();
    items.push_back(fighter->uid);
    items.push_back(std::to_string(startHp - fighter->hp));
  }
  return Join(items, ",");
}

}  // namespace velkor
