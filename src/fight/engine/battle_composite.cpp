/*
 * Runs a battle that has been set up. PrepareFight readies the teams and roles, StartBattle lets
 * the clock run and fires the start effects, and Update then moves the teams and battlefields on
 * one step at a time. Reports gather in `listReport`, in the teams and in the battlefields until
 * GetReport collects them. `isFight` can be cleared and set again, while `isEnd` is final and cuts
 * a step short.
 */
#include "fight/engine/battle_composite.h"

#include "fight/engine/fight_store.h"
#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/roles/fight_role_cannon.h"
#include "fight/engine/roles/fight_role_ship.h"
#include "fight/engine/roles/fight_team.h"
#include "platform/core/log.h"

// `listAllRoles` is walked by index wherever effects run: they may summon.

namespace velkor {

// Each `shared_ptr<void>` in `owned` remembers how to delete the type it was made with, so
// everything from `Make` is destroyed as what it really is.
BattleComposite::~BattleComposite() = default;

void BattleComposite::PrepareFight() {
  Log::Info("***************** PrepareFight");
  for (FightTeam* team : teams) {
    team->PrepareFight();
  }

  // Cannons last, so that their first shot is timed with every bonus to their speed.
  for (const bool cannons : {false, true}) {
    for (size_t i = 0; i < listAllRoles.size(); ++i) {
      if ((listAllRoles[i]->type == RoleType::Cannon) == cannons) listAllRoles[i]->PrepareFight();
    }
  }
}

void BattleComposite::StartBattle() {
  isFight = true;
  AddReport<FightReportGameStart>("", 0);

  int64_t enemyHp = 0;
  for (size_t i = 0; i < listAllRoles.size(); ++i) {
    FightRole& role = *listAllRoles[i];
    role.TriggerEffect(TriggerType::Start);
    ReportAtStart(role);
    if (role.type == RoleType::Fighter && !role.isPlayer) enemyHp += role.hp;
  }

  if (enemyHp == 0 && fightType == FightTypeCode::Crew) {
    isFight = false;
    Die();
  }
}

// Introductions give the maximum hp, so a role that starts with 60 of 100 needs this second report
// to correct it.
void BattleComposite::ReportAtStart(const FightRole& role) {
  if (const auto* cannon = dynamic_cast<const FightRoleCannon*>(&role)) {
    listReport.push_back(cannon->MakeInfoReport());
  } else if (role.hp < role.HpMax()) {
    auto& report = AddReport<FightReportRoleHpMp>(role.teamId, 0);
    report.roleId = role.id;
    report.hp = role.hp;
    report.mp = role.mp;
  }
}

void BattleComposite::Update(float deltaTime) {
  if (!isFight) return;
  time += deltaTime;

  for (FightTeam* team : teams) {
    // Checked before each team, since the update of one may end the battle for the rest.
    if (!isEnd) team->Update(time);
  }
  for (BattleField* field : battleFields) {
    if (!isEnd) field->Update(time);
  }
  // A battle decided within this step keeps its winner, even if the time ran out in it too.
  if (isEnd || time < TimeMax) return;
  const auto enemy = std::ranges::find(teams, false, &FightTeam::isPlayer);
  if (enemy != teams.end()) GameOver((*enemy)->teamId);
}

void BattleComposite::GetReport(FightReports& reports) {
  MoveReports(listReport, reports);
  for (FightTeam* team : teams) {
    team->GetReport(reports);
  }
  for (BattleField* field : battleFields) {
    field->GetReport(reports);
  }
}

void BattleComposite::UseSkill(const std::string& roleId) {
  if (FightRole* role = GetRole(roleId)) role->UseSkill();
}

void BattleComposite::SetAutoSkill(bool on) {
  // Only a flag is set, so the list can't grow during this loop. A role summoned later doesn't get
  // the flag from here.
  for (FightRole* role : listAllRoles) {
    if (role->isPlayer) role->autoUseSkill = on;
  }
}

void BattleComposite::EventCannonClear(const std::string& roleId, CannonEvent event) {
  // The cast gives null both for an unknown id and for a role that is no cannon.
  if (auto* cannon = dynamic_cast<FightRoleCannon*>(GetRole(roleId))) cannon->EventClear(event);
}

void BattleComposite::EventShipClear(const std::string& roleId, int index) {
  if (auto* ship = dynamic_cast<FightRoleShip*>(GetRole(roleId))) ship->EventRescue(index);
}

FightRole* BattleComposite::GetRole(const std::string& roleId) const {
  const auto found = std::ranges::find(listAllRoles, roleId, &FightRole::id);
  return found == listAllRoles.end() ? nullptr : *found;
}

// In a ship battle 1 gives field 2 and 2 gives field 1. A crew battle has a single field, so its
// id gives null.
BattleField* BattleComposite::GetOhterBattlefield(int myId) const {
  for (BattleField* field : battleFields) {
    if (field->id != myId) return field;
  }
  return nullptr;
}

// The counter lives in the store, so battles that share a store draw from the same numbers.
int& BattleComposite::NextReportId() const {
  return store.globals.nextReportId;
}

}  // namespace velkor
