/*
 * Installs the bundles a crew battle needs, opens its scene, and offers helpers that drive the
 * scene by reports. The constructor installs each bundle before it loads the tables and opens the
 * scene. RaiseFighter and RaiseHurt return the raised report by reference, so a test can still
 * change its fields before the report is delivered. AddFighter goes the whole way, from the report
 * through delivery and the lookup of the actor to the end of the model's loading.
 */
#include "tests/fight/scene/crew_battle_fixture.h"

#include "fight/engine/host/fight_tables.h"

namespace velkor {
namespace {

// The strings under "Fight3D" name the children below, so a child must be renamed in both places.
// The battlefield's id 1 is the one that RaiseFighter reports.
constexpr char kScene[] = R"({
  "Fight3D": {"rootUI": "UI", "rootFight": ".", "listBattlefield": ["Field"],
              "cameraFight": "Camera", "cameraSkillRole": "CloseUp"},
  "children": [
    {"name": "UI"}, {"name": "Camera", "Camera": {}}, {"name": "CloseUp", "Camera": {}},
    {"name": "Field", "FightSCBattlefield": {"id": 1, "rootRole": "."}}
  ]
})";

constexpr char kFighter[] = R"({
  "active": false, "FightSCRoleFighter": {"skeletonAnimator": "Body", "animator": "Body"},
  "children": [{"name": "Body", "SkeletonAnimation": {}, "Animator": {}}]
})";

constexpr char kBar[] = R"({
  "FightSCRoleUIInfo": {"imgHp": "Hp", "imgHpW": "Lost", "imgMp": "Mp", "listBuffImgs": ["A", "B"]},
  "children": [{"name": "Hp", "from": "Picture"}, {"name": "Lost", "from": "Picture"},
               {"name": "Mp", "from": "Picture"}, {"name": "A", "from": "Picture"},
               {"name": "B", "from": "Picture"}]
})";

constexpr char kController[] = R"({
  "parameters": {"move": false, "direction": 0},
  "states": {"idle": {}, "attack": {}, "castSkill": {}, "fly": {}, "dizzy": {}, "die": {}, "win": {}}
})";

// No bundle "rolenpc_lost" is installed, so "amy" is the crew member whose model cannot load.
// "ann" and "bob" share the model "sailor".
constexpr char kInput[] = R"({
  "selfBattleData": {"userData": {"userID": "us"}, "seamanData": [
    {"uid": "ann", "Resource": "sailor", "HP": 100}, {"uid": "amy", "Resource": "lost", "HP": 100}]},
  "enemyBattleData": {"userData": {"userID": "them"}, "seamanData": [
    {"uid": "bob", "Resource": "sailor", "HP": 100}]}
})";

constexpr char kSkills[] = R"([{"id": "main", "Type": 0}, {"id": "basic", "Type": 2}])";
constexpr char kBuffs[] = R"([{"id": "marked", "icon": "mark"}, {"id": "glow", "resource": "Glow"},
                              {"id": "curse", "resource": "Curse"}])";

}  // namespace

CrewBattleTest::CrewBattleTest(Files effects) {
  for (const std::string model : {"sailor", "luliya"}) {
    Install("rolenpc_" + model,
            {{model + ".json", R"({"SkeletonAnimation": {"skeletonData": "data"}})"},
             {"data.asset", R"({"type": "SkeletonData", "bones": {"root": {}}})"},
             {model + "_Controller.controller", kController}});
  }
  // These two assignments replace entries of the same name in a test's own `effects`. The tables
  // above and below refer to both, so they must be there for every test.
  effects["Glow.json"] = "{}";
  effects["Curse.json"] = R"({"FightSCBuffRoleResources": {"roleResource": "luliya"}})";
  Install("FightEffects", effects);

  Files scene = Templates({"FightDamageCritLabel", "FightAttributeChange1"}, kLabel);
  scene.insert({{"Battle.json", kScene},
                {"FightSCRole.json", kFighter},
                {"FightSCRoleUIInfo.json", kBar},
                {"Picture.json", R"({"RectTransform": {}, "Image": {}})"},
                {"SkillData.txt", kSkills},
                {"BuffData.txt", kBuffs},
                {"ShieldData.txt", R"([{"id": "ward", "resource": "Glow"}])"},
                {"AuraData.txt", R"([{"id": "halo", "resource": "Glow"}])"},
                {"DamageData.txt", R"([{"damageId": "slash", "Resources": "Glow"}])"},
                {"input.txt", kInput}});
  for (const std::string table : {"FightEffects", "EffectData", "FireFightData"}) {
    scene[table + ".txt"] = "[]";
  }
  Install("Fight3D", scene);

  LoadFightTables();
  OpenScene(FightTypeCode::Crew, kInput);
}

FightReportFightOnBattlefield& CrewBattleTest::RaiseFighter(const std::string& uid, Hex cell,
                                                            const std::string& side) {
  auto& report = Raise<FightReportFightOnBattlefield>(uid, side);
  report.battlefield = 1;
  report.crewUID = uid;
  report.hp = 100;
  report.mp = 10;
  report.position = cell.ToArray();
  return report;
}

FightSCRoleFighter& CrewBattleTest::AddFighter(const std::string& uid, Hex cell,
                                               const std::string& side) {
  RaiseFighter(uid, cell, side);
  Deliver();
  // The lookup is dereferenced unchecked, so the report must be one that the scene accepts: a
  // valid cell and a uid with a crew record.
  FightSCRoleFighter& fighter = *fight->FindActor<FightSCRoleFighter>(uid);
  WaitForModel(fighter);
  return fighter;
}

void CrewBattleTest::WaitForModel(FightSCRoleFighter& fighter) {
  // Clearing the flag first means that only a load that completes during the steps below ends the
  // wait. If it never does, ASSERT_TRUE leaves just this helper, and the calling test runs on.
  fighter.loadNpcCompleted = false;
  ASSERT_TRUE(StepUntil([&] { return fighter.loadNpcCompleted; }));
}

FightReportRoleHurt& CrewBattleTest::RaiseHurt(const std::string& roleId, int hp) {
  auto& report = Raise<FightReportRoleHurt>(roleId);
  // `hp` is what remains and `hurt` is the size of the hit. Nothing here ties them together, so a
  // test that needs them to agree must set both.
  report.hp = hp;
  report.hurt = 7;
  report.isHit = true;
  report.source = DamageSourceType::Attack;
  report.damageType = FightDamageType::Physical;
  return report;
}

}  // namespace velkor
