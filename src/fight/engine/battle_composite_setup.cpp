#include "fight/engine/battle_composite.h"
#include "fight/engine/data/fight_data_check.h"
#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/roles/fight_role_cannon.h"
#include "fight/engine/roles/fight_role_fighter.h"
#include "fight/engine/roles/fight_role_ship.h"
#include "fight/engine/roles/fight_team.h"
#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr char kSummonTag[] = "Summon,1";

FightRoleAttribution GetRoleAttr(const FightSeamanData& crew) {
  return {.anger = crew.MaxAnger,
          .attack = crew.Attack,
          .attackSpeed = crew.AttackSpeed,
          .crit = crew.BodyCrit,
          .defense = crew.Defense,
          .magicDefense = crew.MagicDefense,
          .dodge = crew.BodyDodge,
          .hit = crew.BodyHit,
          .hp = crew.HP,
          .range = crew.Range,
          .moveSpeed = crew.MoveSpeed};
}

FightRoleAttribution GetCannonAttr(const FightSeamanData& crew) {
  FightRoleAttribution attributes = GetRoleAttr(crew);
  attributes.attack = crew.GunAttack;
  attributes.attackSpeed = crew.ReloadSpeed;
  attributes.crit = crew.GunCrit;
  attributes.hit = crew.GunHit;
  return attributes;
}

FightShipAttribution GetShipAttr(const FightShipData& ship) {
  return {.defense = ship.Armor,
          .dodge = ship.Dodge,
          .hp = ship.HP,
          .fireDefence = ship.FireDefense,
          .waterDefence = ship.LeakingDefense,
          .weaponDefence = ship.WeaponDefense,
          .damageReduction = ship.DamageReduction};
}

/// A summon is weaker than its master, but no slower, clumsier or shorter of reach.
FightRoleAttribution GetSummonAttr(const FightRoleAttribution& master, float scale) {
  FightRoleAttribution attributes = master * scale;
  attributes.attackSpeed = master.attackSpeed;
  attributes.hit = master.hit;
  attributes.range = master.range;
  attributes.moveSpeed = master.moveSpeed;
  return attributes;
}

template <class Report>
void Introduce(const FightRole& role, Report& report) {
  report.battlefield = role.battleField->id;
  report.roleType = role.type;
  report.roleId = role.id;
  report.hp = role.HpMax();
  report.mp = role.MpMax();
  report.position = role.position.ToArray();
}

}  // namespace

BattleComposite::BattleComposite(FightTypeCode fightType, const FightData& data)
    : fightType(fightType) {
  if (fightType != FightTypeCode::Crew && fightType != FightTypeCode::Ship) return;
  CheckFightData(data, fightType);

  BattleField& playerField = AddBattleField(1);
  BattleField& enemyField = fightType == FightTypeCode::Ship ? AddBattleField(2) : playerField;
  AddSide(*data.selfBattleData, playerField, /*isPlayer=*/true);
  AddSide(*data.enemyBattleData, enemyField, /*isPlayer=*/false);
  Init();
}

BattleField& BattleComposite::AddBattleField(int id) {
  return *battleFields.emplace_back(&Make<BattleField>(*this, id, "BattleField"));
}

void BattleComposite::AddSide(const FightPlayerData& side, BattleField& field, bool isPlayer) {
  auto& team = Make<FightTeam>(side.userData.userID, fightType, side.teamSkills);
  team.isPlayer = isPlayer;
  team.battleField = &field;
  teams.push_back(&team);

  for (const FightSeamanData& crew : side.seamanData) {
    AddCrewMember(team, crew);
  }
  if (side.shipData) AddShip(team, *side.shipData);
}

void BattleComposite::AddCrewMember(const FightTeam& team, const FightSeamanData& crew) {
  const bool isCannon = fightType == FightTypeCode::Ship;
  const RoleSetup setup = {.teamId = team.id,
                           .uid = crew.uid,
                           .attributes = isCannon ? GetCannonAttr(crew) : GetRoleAttr(crew),
                           .hpInit = crew.CurHp,
                           .mpInit = crew.CurMp,
                           .skills = crew.SkillData,
                           .tag = isCannon ? "" : crew.Tag};
  FightRole& role = isCannon ? static_cast<FightRole&>(Make<FightRoleCannon>(setup))
                             : Make<FightRoleFighter>(setup);
  role.isPlayer = team.isPlayer;
  if (!isCannon)
    role.site = team.isPlayer ? crew.Position : BattleGrid::MirroredSite(crew.Position);
  listAllRoles.push_back(&role);

  BattleField& field = *team.battleField;
  const bool isPlaced = isCannon ? field.AddRole(role, BattleField::SiteChoice::Any)
                                 : field.AddRole(role, BattleGrid::Sites()[role.site]);
  if (!isPlaced) throw Error("fight data: seamanData: no free site for \"{}\"", crew.uid);
}

void BattleComposite::AddShip(const FightTeam& team, const FightShipData& data) {
  const RoleSetup setup = {.teamId = team.id, .hpInit = data.CurHp, .skills = data.SkillData};
  auto& ship = Make<FightRoleShip>(setup, GetShipAttr(data));
  ship.isPlayer = team.isPlayer;
  ship.battleField = team.battleField;
  if (fightType == FightTypeCode::Ship) {
    team.battleField->AddShip(ship);
    listAllRoles.push_back(&ship);
  }
  listAllShips.push_back(&ship);
}

void BattleComposite::Init() {
  for (const FightRoleShip* ship : listAllShips) {
    ReportOnBattlefield(*ship);
  }
  for (const FightRole* role : listAllRoles) {
    if (role->type == RoleType::Fighter) ReportOnBattlefield(*role);
  }
  for (const FightRole* role : listAllRoles) {
    if (role->type != RoleType::Cannon) continue;
    auto& report = AddReport<FightReportCannonOnBattlefield>(role->teamId, 0);
    report.roleUid = role->uid;
    report.roleId = role->id;
    report.mp = role->MpMax();
  }
  for (const FightTeam* team : teams) {
    ReportOnBattlefield(*team);
  }
  for (const FightTeam* team : teams) {
    AddReport<FightReportTeamReady>(team->id, 0);
  }
}

void BattleComposite::ReportOnBattlefield(const FightRole& role) {
  auto& report = AddReport<FightReportFightOnBattlefield>(role.teamId, 0);
  report.crewUID = role.uid;
  Introduce(role, report);
}

bool BattleComposite::SummonFighter(FightRole& master, float attrScale, Hex position,
                                    const std::vector<FightSkillData>& skills,
                                    const std::string& npcAsset) {
  const RoleSetup setup = {.teamId = master.teamId,
                           .attributes = GetSummonAttr(master.AttributeBase(), attrScale),
                           .skills = skills,
                           .tag = kSummonTag};
  auto& summon = Make<FightRoleSummon>(master, setup);
  listAllRoles.push_back(&summon);
  if (!master.battleField->AddRole(summon, position)) {
    std::erase(listAllRoles, &summon);
    return false;
  }

  // Numbered ahead of what its preparation reports, but with the maxima that it has after it.
  auto& report = AddReport<FightReportSummon>(summon.teamId, time);
  report.npcAsset = npcAsset;
  Introduce(summon, report);
  summon.PrepareFight();
  report.hp = summon.HpMax();
  report.mp = summon.MpMax();
  return true;
}

}  // namespace velkor
