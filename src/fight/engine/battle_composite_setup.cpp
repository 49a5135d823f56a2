/*
 * Builds a battle from its input: first the battlefields, then the player's side, then the
 * enemy's, and last the reports that introduce them. Crew members become fighters in a crew battle
 * and cannons in a ship battle. Everything comes from `Make`, and the lists hold plain pointers to
 * it; being in `listAllRoles` is what makes a role take part in the fight. SummonFighter adds
 * fighters by a similar path while the battle is running.
 */
#include "fight/engine/battle_composite.h"
#include "fight/engine/data/fight_data_check.h"
#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/roles/fight_role_cannon.h"
#include "fight/engine/roles/fight_role_fighter.h"
#include "fight/engine/roles/fight_role_ship.h"
#include "fight/engine/roles/fight_team.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

// Both sides share this field in a crew battle; in a ship battle it is the player's alone.
constexpr int kFirstBattleField = 1;
constexpr int kSecondBattleField = 2;  ///< The enemy's deck in a ship battle.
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

// Starts from the body's values and replaces the four that depend on the gun. Defenses, dodge, hp,
// range and the rest stay those of the crew member.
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
  // Scales everything first, then puts four values back. At a scale of 0.5 a `moveSpeed` of 2
  // would drop to 1, but ends as 2 again.
  FightRoleAttribution attributes = master * scale;
  attributes.attackSpeed = master.attackSpeed;
  attributes.hit = master.hit;
  attributes.range = master.range;
  attributes.moveSpeed = master.moveSpeed;
  return attributes;
}

// Fighters and cannons differ only in `attributes` and `tag`, so the caller supplies those. The
// team's id becomes the `teamId` of the role.
RoleSetup CrewSetup(const FightTeam& team, const FightSeamanData& crew,
                    const FightRoleAttribution& attributes, const std::string& tag) {
  return {.store = &team.store,
          .teamId = team.id,
          .uid = crew.uid,
          .attributes = attributes,
          .hpInit = crew.CurHp,
          .mpInit = crew.CurMp,
          .skills = crew.SkillData,
          .tag = tag};
}

// Serves each report type that has these fields. The role must have its battlefield by now, as the
// id is read through the pointer. The hp and mp are the maxima, not what the role has at the
// moment.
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

BattleComposite::BattleComposite(FightTypeCode fightType, const FightData& data, FightStore& store)
    : store(store), fightType(fightType) {
  // Leaves before the input is looked at, so for such a type even bad data doesn't throw.
  if (fightType != FightTypeCode::Crew && fightType != FightTypeCode::Ship) return;
  // Has to come before the two sides are dereferenced below, and `shipData` in AddSide.
  CheckFightData(data, fightType);

  const bool isShipBattle = fightType == FightTypeCode::Ship;
  // The fields must exist before the sides, because AddFightTeam looks them up by id.
  AddBattleField(kFirstBattleField);
  if (isShipBattle) AddBattleField(kSecondBattleField);
  AddSide(*data.selfBattleData, kFirstBattleField, /*isPlayer=*/true);
  AddSide(*data.enemyBattleData, isShipBattle ? kSecondBattleField : kFirstBattleField,
          /*isPlayer=*/false);
  Init();
}

void BattleComposite::AddBattleField(int id) {
  battleFields.push_back(&Make<BattleField>(*this, id, "BattleField"));
}

void BattleComposite::AddSide(const FightPlayerData& side, int battleFieldId, bool isPlayer) {
  auto& team = Make<FightTeam>(store, side.userData.userID, fightType, side.teamSkills);
  // Set before any crew is added, since each role copies the flag from its team and fighters also
  // choose their site by it.
  team.isPlayer = isPlayer;
  // Gives the team its battlefield, through which the crew and the ship are placed below.
  AddFightTeam(team, battleFieldId);

  const bool isShipBattle = fightType == FightTypeCode::Ship;
  for (const FightSeamanData& crew : side.seamanData) {
    const bool isPlaced =
        isShipBattle ? AddCannonOnBattleField(team, crew) : AddRoleOnBattleField(team, crew);
    // The role that found no site is already in `listAllRoles`, but the exception abandons the
    // whole battle with it.
    if (!isPlaced) throw Error("fight data: seamanData: no free site for \"{}\"", crew.uid);
  }

  if (isShipBattle) {
    // A ship battle can't do without the ship. In a crew battle it is optional, hence the test in
    // the other branch.
    AddShipOnBattleField(team, *side.shipData);
  } else if (side.shipData) {
    AddShip(team, *side.shipData);
  }
}

void BattleComposite::AddFightTeam(FightTeam& team, int battleFieldId) {
  const auto field = std::ranges::find(battleFields, battleFieldId, &BattleField::id);
  if (field == battleFields.end()) {
    Log::Error("not find battleField:{}", battleFieldId);
    return;
  }
  // A team joins `teams` only once it has a field, so Init can introduce each team in the list
  // without a null check.
  team.battleField = *field;
  teams.push_back(&team);
}

bool BattleComposite::AddRoleOnBattleField(const FightTeam& team, const FightSeamanData& crew) {
  auto& fighter = Make<FightRoleFighter>(CrewSetup(team, crew, GetRoleAttr(crew), crew.Tag));
  fighter.isPlayer = team.isPlayer;
  // The player's position is used as given and the enemy's is mirrored, so both sides can number
  // their sites from their own point of view.
  fighter.site = team.isPlayer ? crew.Position : BattleGrid::MirroredSite(crew.Position);
  listAllRoles.push_back(&fighter);
  return team.battleField->AddRole(fighter, BattleGrid::Sites()[fighter.site]);
}

bool BattleComposite::AddCannonOnBattleField(const FightTeam& team, const FightSeamanData& crew) {
  auto& cannon = Make<FightRoleCannon>(CrewSetup(team, crew, GetCannonAttr(crew), /*tag=*/""));
  cannon.isPlayer = team.isPlayer;
  listAllRoles.push_back(&cannon);
  // The battlefield picks the site; the crew member's `Position` plays no part for a cannon.
  return team.battleField->AddRole(cannon, BattleField::SiteChoice::Any);
}

/// On its own, this makes the ship of a crew battle: one that is reported but takes no part.
FightRoleShip& BattleComposite::AddShip(const FightTeam& team, const FightShipData& data) {
  // A ship's attributes are of another type and go to the constructor separately, so they are left
  // out of the setup.
  const RoleSetup setup = {
      .store = &store, .teamId = team.id, .hpInit = data.CurHp, .skills = data.SkillData};
  auto& ship = Make<FightRoleShip>(setup, GetShipAttr(data));
  ship.isPlayer = team.isPlayer;
  // Set by hand, because a crew battle's ship isn't placed on the field, yet its introduction
  // reads the field's id.
  ship.battleField = team.battleField;
  listAllShips.push_back(&ship);
  return ship;
}

void BattleComposite::AddShipOnBattleField(const FightTeam& team, const FightShipData& data) {
  FightRoleShip& ship = AddShip(team, data);
  team.battleField->AddShip(ship);
  // From here on the ship is prepared, gets its start effects and can be found by id, unlike the
  // ship of a crew battle.
  listAllRoles.push_back(&ship);
}

// Report numbers are drawn as the reports are made, so the order of these loops is the order of
// introduction: ships, fighters, cannons, teams, and then the word that each team is ready. Ships
// come from `listAllShips`, as those of a crew battle are in no other list.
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
  const RoleSetup setup = {.store = &store,
                           .teamId = master.teamId,
                           .attributes = GetSummonAttr(master.AttributeBase(), attrScale),
                           .skills = skills,
                           .tag = kSummonTag};
  auto& summon = Make<FightRoleSummon>(master, setup);
  listAllRoles.push_back(&summon);
  if (!master.battleField->AddRole(summon, position)) {
    // The refused summon must not be walked or found by id any more. The object itself stays in
    // `owned` until the battle is destroyed.
    std::erase(listAllRoles, &summon);
    return false;
  }

  // Numbered ahead of what its preparation reports, but with the maxima that it has after it.
  auto& report = AddReport<FightReportSummon>(summon.teamId, time);
  report.npcAsset = npcAsset;
  Introduce(summon, report);
  // Preparation may raise further reports. `report` stays valid all the same, because `listReport`
  // holds shared pointers, and growing it moves those and not the reports.
  summon.PrepareFight();
  // If preparation raises the maximum hp from 400 to 480, the introduction says 480.
  report.hp = summon.HpMax();
  report.mp = summon.MpMax();
  return true;
}

}  // namespace velkor
