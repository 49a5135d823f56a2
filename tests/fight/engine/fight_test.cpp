/*
 * Builds a small battle from tables and crew made in memory, steps it by hand and turns its
 * reports into short strings that tests can compare. Rows and crew are set up first, then `Build`
 * or `Start` creates the battle and notes which role id belongs to which name. `Run`, `Cast` and
 * `Build` gather reports into one shared list, and `Take` and the helpers built on it empty that
 * list. Each new build replaces the battle, so roles fetched before it must not be used
 * afterwards.
 */
#include "tests/fight/engine/fight_test.h"

#include "fight/engine/roles/fight_skill.h"
#include "platform/core/json_records.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

// The reference points into the side's list, which may move its elements as it grows. Set the
// member's fields before enlisting the next one on the same side.
FightSeamanData& Enlist(FightPlayerData& side, const std::string& uid, int position) {
  return side.seamanData.emplace_back(FightSeamanData{.uid = uid,
                                                      .Position = position,
                                                      .Attack = 100,
                                                      .AttackSpeed = 150,
                                                      .BodyHit = 100,
                                                      .GunAttack = 100,
                                                      .ReloadSpeed = 600,
                                                      .GunHit = 100,
                                                      .HP = 1000,
                                                      .MaxAnger = 100,
                                                      .MoveSpeed = 100,
                                                      .Range = 1});
}

FightPlayerData EmptySide(const std::string& userId) {
  return {.userData = {.userID = userId}, .shipData = FightShipData{.HP = 10000}};
}

}  // namespace

// The action's `step` is left alone here; `AddEffect` numbers it once its place in the chain is
// known.
FightEffectActionInfo Do(Code code, std::vector<int> values, std::vector<std::string> keys) {
  return {.id = code, .values = std::move(values), .keys = std::move(keys)};
}

FightEffectActionInfo Self() {
  return Do(Code::FindTargetFromEffect, {0});
}
FightEffectActionInfo Enemies() {
  return Do(Code::FindTarget, {1, 99});
}
// The name is no real attribute, so the change does nothing but leave a report that carries it.
FightEffectActionInfo Mark(const std::string& name) {
  return Do(Code::AttributeChange, {}, {name});
}

// GoogleTest finds this by the type's namespace and uses it to print cells when an expectation
// fails.
void PrintTo(Hex hex, std::ostream* out) {
  *out << hex.ToString();
}

FightTest::FightTest() : data{EmptySide("us"), EmptySide("them")} {
  // A fixed seed makes each test draw the same random numbers on every run.
  Random::Seed(1);

  AddRow(store.tables.dicDamageInfo, R"({"damageId": "hit", "type": 1, "bouns": [1000]})");
  AddRow(store.tables.dicDamageInfo, R"({"damageId": "cure", "type": 3, "damage": [100]})");
  AddRow(store.tables.dicDamageInfo,
         R"({"damageId": "NSkillDamageCannon", "type": 1, "bouns": [1000]})");
  for (const std::string hazard : {"Fault", "Fire", "WaterLeak"}) {
    // The raw string ends with the quote that opens the name, and the last piece closes it:
    // {"FightNum": 0, "FightType": "Fire"}.
    AddRow(store.tables.dicFireFightInfo, R"({"FightNum": 0, "FightType": ")" + hazard + "\"}");
  }
  AddSkill("punch", SkillType::BasicAttack, TriggerType::None, {Do(Code::Attack, {}, {"hit"})});
}

template <class Row>
void FightTest::AddRow(StaticTable<Row>& table, const std::string& json) {
  // The new row goes in before the old ones, so replacing a row rests on `Add` keeping the first
  // it gets for a key.
  StaticTable<Row> merged;
  merged.Add(FromJson<Row>(json));
  for (const auto& [key, row] : table) {
    merged.Add(*row);
  }
  table = merged;
}

// The template's body is in this source file, so a row type that tests pass to `AddRow` needs a
// line here, or linking fails.
template void FightTest::AddRow(StaticTable<FightSkillInfo>&, const std::string&);
template void FightTest::AddRow(StaticTable<FightBuffInfo>&, const std::string&);
template void FightTest::AddRow(StaticTable<FightEffectInfo>&, const std::string&);
template void FightTest::AddRow(StaticTable<FightDamageInfo>&, const std::string&);
template void FightTest::AddRow(StaticTable<FightSkillEffectData>&, const std::string&);
template void FightTest::AddRow(StaticTable<FightShieldInfo>&, const std::string&);
template void FightTest::AddRow(StaticTable<FightAuraInfo>&, const std::string&);
template void FightTest::AddRow(StaticTable<FireFightInfo>&, const std::string&);

void FightTest::AddEffect(const std::string& id, TriggerType trigger, Chain chain,
                          TriggerSpace space) {
  FightEffectInfo effect;
  effect.id = id;
  effect.trigger = trigger;
  effect.space = space;
  effect.actionInfos = std::move(chain);
  // Steps follow the order of the chain from 0: in {Self(), hit} the hit is step 1.
  for (int step = 0; FightEffectActionInfo & action : effect.actionInfos) {
    action.step = step++;
  }
  store.tables.dicEffectInfo.Add(effect);
}

void FightTest::AddSkill(const std::string& id, SkillType type, TriggerType trigger, Chain chain) {
  AddEffect(id, trigger, std::move(chain));
  FightSkillInfo skill;
  skill.id = id;
  skill.Type = type;
  skill.effectIds = {id};
  store.tables.dicSkillInfo.Add(skill);
}

FightSeamanData& FightTest::Ours(const std::string& uid, int position) {
  return Enlist(*data.selfBattleData, uid, position);
}

FightSeamanData& FightTest::Theirs(const std::string& uid, int position) {
  return Enlist(*data.enemyBattleData, uid, position);
}

void FightTest::FaceOff() {
  Ours("a", 13);
  Theirs("x", 13);
}

// Reads `data` as it stands now, so crew and their fields must be set before. The reports of the
// last battle go first, or its role ids would be taken for those of the new one.
void FightTest::Build(FightTypeCode type) {
  reports.clear();
  battle = std::make_unique<BattleComposite>(type, data, store);
  Collect();
  for (const auto& report : reports) {
    if (const auto* role = dynamic_cast<const FightReportFightOnBattlefield*>(report.get())) {
      // Ships are filed under their player, "us" or "them", and fighters under their crew uid.
      // Roles that are summoned later get no name here and must be looked up by id.
      if (role->roleType == RoleType::Ship) roleIds[role->playerId] = role->roleId;
      if (role->roleType == RoleType::Fighter) roleIds[role->crewUID] = role->roleId;
    } else if (const auto* gun =
                   dynamic_cast<const FightReportCannonOnBattlefield*>(report.get())) {
      roleIds[gun->roleUid] = gun->roleId;
    }
  }
}

void FightTest::Start(FightTypeCode type) {
  Build(type);
  battle->PrepareFight();
  battle->StartBattle();
  // Throws away the reports of placing and preparing, so that a test sees only what happens from
  // time 0 on.
  Take();
}

void FightTest::Run(float seconds) {
  // The quotient is rounded because floats may put it just below a whole number: 0.48 / 0.02 has
  // to give 24 steps, not 23.
  for (int steps = RoundToInt(seconds / kStep); steps > 0; --steps) {
    battle->Update(kStep);
    Collect();
  }
}

FightRole& FightTest::Role(const std::string& name) {
  // An unknown name throws from `at`. The reference holds until the next `Build`.
  return *battle->GetRole(roleIds.at(name));
}

std::string FightTest::Cast(const std::string& uid, Chain chain, int level) {
  // A number that is never reused within a test keeps this skill apart from those of earlier
  // calls.
  const std::string id = "skill" + std::to_string(++skillCount);
  AddSkill(id, SkillType::Passive, TriggerType::None, std::move(chain));
  Role(uid).CastSkill(id, level);

  Collect();
  // Earlier casts may still be in the list, since nothing is taken here, so the report is matched
  // by skill id. It stays there for the test to check as well.
  for (const auto& report : reports) {
    const auto* cast = dynamic_cast<const FightReportRoleCastSkill*>(report.get());
    if (!cast || cast->skillId != id) continue;

    std::vector<std::string> uids;
    for (const std::string& targetId : cast->targetIds) {
      const FightRole& target = *battle->GetRole(targetId);
      // A ship is named by its team, the same name that `Role` takes.
      uids.push_back(target.type == RoleType::Ship ? target.teamId : target.uid);
    }
    // A cast that was reported without targets gives an empty string, which differs from
    // "stopped".
    return Join(uids, " ");
  }
  return "stopped";
}

void FightTest::Teach(const std::string& uid, TriggerType trigger, Chain chain) {
  const std::string id = "skill" + std::to_string(++skillCount);
  AddSkill(id, SkillType::Passive, trigger, std::move(chain));
  // The skill is learnt and not cast, so its chain runs only when the trigger comes.
  Role(uid).SkillAdd(id, 1);
}

FightReports FightTest::Take() {
  Collect();
  // Sorting fixes the order that the strings of `Types` and `Marks` rely on.
  SortReports(reports);
  return std::exchange(reports, {});
}

std::string FightTest::Types() {
  std::vector<std::string> types;
  for (const auto& report : Take()) {
    types.push_back(report->type);
  }
  return Join(types, " ");
}

std::string FightTest::Marks() {
  std::vector<std::string> marks;
  // This takes every report and drops those of other types, so `Types` or a second `Marks` right
  // after it finds nothing. Changes of real attributes are listed too, such as "attack" or "dizz".
  for (const auto& change : Take<FightReportRoleAttributeChange>()) {
    marks.push_back(change.attr);
  }
  return Join(marks, " ");
}

void FightTest::Collect() {
  battle->GetReport(reports);
}

}  // namespace velkor
