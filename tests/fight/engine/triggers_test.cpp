/*
 * Checks which triggers fire, who hears them and in which order, from the set-up through hits,
 * kills and cures to buffs and auras. Listener builds one effect per trigger code, and that effect
 * leaves a mark made of the listener's name and the code, so "A3 X21" means that A heard 3 and
 * then X heard 21. Marks returns what has gathered since it was last asked. The skills A and X
 * listen for their whole role, while "own" hears just what belongs to its own box.
 */
#include "platform/core/json_records.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

/// Every listener marks each trigger that it hears with its name and the trigger's code.
class Triggers : public FightTest {
 protected:
  /// The JSON list of the ids of such a listener's effects.
  std::string Listener(const std::string& name, TriggerSpace space, Chain cast = {}) {
    // The first id is the plain name. Its effect has no trigger and carries the chain to cast,
    // which comes before the listening effects.
    std::vector<std::string> ids = {name};
    AddEffect(name, TriggerType::None, std::move(cast));
    // Relies on OutControl having the highest code, because a trigger beyond it would go unheard.
    // Numbers that no trigger uses get effects that stay silent.
    for (int code = 1; code <= static_cast<int>(TriggerType::OutControl); ++code) {
      ids.push_back(name + std::to_string(code));
      AddEffect(ids.back(), TriggerType{code}, {Self(), Mark(ids.back())}, space);
    }
    return ToJson(ids);
  }

  void AddListeningSkill(const std::string& name, SkillType type, TriggerSpace space,
                         Chain cast = {}) {
    AddRow(store.tables.dicSkillInfo,
           fmt::format(R"({{"id": "{}", "Type": {}, "effectIds": {}}})", name,
                       static_cast<int>(type), Listener(name, space, std::move(cast))));
  }

  /// "a" and "x" listen as A and X.
  Triggers() {
    AddListeningSkill("A", SkillType::Passive, TriggerSpace::Role);
    AddListeningSkill("X", SkillType::Passive, TriggerSpace::Role);
    Ours("a", 13).SkillData = {{"A", 1}};
    Theirs("x", 13).SkillData = {{"X", 1}};
    // Has no listening skill, so what happens to y leaves no marks of its own.
    Theirs("y", 0);
  }

  /// "a" casts a skill that attacks "x" and listens to its own box as "own".
  std::string CastWith(SkillType type, const std::string& damageId) {
    AddListeningSkill("own", type, TriggerSpace::OwnBox, {Do(Code::Attack, {}, {damageId})});
    // The chain has no finder, so Attack depends on the target that is set here before the cast.
    Role("a").target = &Role("x");
    Role("a").CastSkill("own", 1);
    return Marks();
  }
};

TEST_F(Triggers, OfTheSetUp) {
  // Goes through the set-up by hand, since Start leaves no marks of it behind for a test to read.
  // Both roles hear one trigger before either hears the next.
  Build();
  battle->PrepareFight();
  battle->StartBattle();
  EXPECT_EQ(Marks(), "A61 X61 A60 X60 A62 X62");
}

TEST_F(Triggers, OfAHit) {
  Start();
  // A10 appears here because the skill is a Main one; the Passive casts in the tests below end
  // with A11 and no A10.
  EXPECT_EQ(CastWith(SkillType::Main, "hit"),
            "own3 A3 A23 own23 X21 X20 X22 own40 A40 X41 A10 A11 own11");
}

TEST_F(Triggers, OfAKill) {
  Start();
  // With 1 hp left the hit kills. X22 then gives way to X91, X120 and X90, and the attacker's side
  // also hears 50.
  Role("x").hp = 1;
  Role("x").mp = 99;
  EXPECT_EQ(CastWith(SkillType::Passive, "hit"),
            "own3 A3 A23 own23 X21 X20 X91 X120 X90 own40 A40 X41 own50 A50 A11 own11");
}

TEST_F(Triggers, OfACure) {
  Start();
  EXPECT_EQ(CastWith(SkillType::Passive, "cure"), "own3 A3 A73 own73 X70 own71 A71 X72 A11 own11");
}

TEST_F(Triggers, OfAnAttackThatDealsNothing) {
  AddRow(store.tables.dicDamageInfo, R"({"damageId": "nothing"})");
  Start();
  // The damage row sets no damage, so x hears nothing. Trigger 4 reaches the skill's own box but
  // not the role's other skill.
  EXPECT_EQ(CastWith(SkillType::Passive, "nothing"), "own3 A3 own4 A11 own11");
}

TEST_F(Triggers, OfABasicAttackAndOfLosingControl) {
  Start();
  Cast("a", {Do(Code::RoleAttack), Self(), Do(Code::Status, {8, 1})});
  EXPECT_EQ(Marks(), "A1 A2 A130 A11");
}

TEST_F(Triggers, OfABuff) {
  AddRow(store.tables.dicBuffInfo,
         R"({"id": "b", "trigger": 6, "count": 1, "stack": 2, "damageId": "hit", "effectIds": )" +
             Listener("own", TriggerSpace::OwnBox) + "}");
  Start();
  Cast("a", {Do(Code::FindTarget, {1, 99, 1}), Do(Code::BuffAdd, {}, {"b"}),
             Do(Code::BuffAdd, {}, {"b"})});
  EXPECT_EQ(Marks(), "own32 own31 A11");
  // One step lets the buff tick, and its "hit" lands on x. With a count of 1 that tick is also the
  // last, so own30 and own33 follow within the same step.
  Run(kStep);
  EXPECT_EQ(Marks(), "X3 A23 X21 X20 X22 own30 own33");
}

TEST_F(Triggers, OfAnAura) {
  AddRow(store.tables.dicAuraInfo, R"({"id": "ring", "targetType": 1, "range": 2, "duration": 100,
                                      "effectIds": )" +
                                       Listener("aura", TriggerSpace::Role) + "}");
  Start();
  Cast("a", {Self(), Do(Code::AuraAdd, {}, {"ring"})});
  EXPECT_EQ(Marks(), "aura86 aura85 A11");
  Run(kStep);
  EXPECT_EQ(Marks(), "X82 aura82 aura80 aura84");
  // The duration of 100 runs out within these 0.2 seconds. x, which heard 82 in the step before,
  // now hears 83, and the aura's own effects hear the end.
  Run(0.2f);
  EXPECT_EQ(Marks(), "X83 aura81 aura85 aura87");
}

}  // namespace
}  // namespace velkor
