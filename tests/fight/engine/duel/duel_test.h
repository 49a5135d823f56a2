#pragma once

#include "fight/engine/duel/fight_composite.h"
#include "tests/support/world_test.h"

namespace velkor {

/// A started duel of the player "me" against the monster "foe". Both fire every 4 seconds, and
/// their cannons never break.
class DuelTest : public WorldTest {
 protected:
  static constexpr float kStep = 0.125f;
  static constexpr FightAttributionShip kShip{
      .hp = 1000, .attack = 50, .armor = 30, .weaponDefense = 100, .hit = 50, .ratesOfFire = 4};

  DuelTest() { duel.StartFight(); }

  template <class Role>
  Role& Join(const std::string& id, float hpBound = 1) {
    const auto role = std::make_shared<Role>(id, kShip, "", hpBound);
    duel.AddPlayer(role);
    return *role;
  }

  /// Up to and including the step at `time`, with the host's clock keeping pace.
  void RunTo(float time) {
    FightReports reports;
    while (duel.GetTime() < time) {
      hostTime = duel.GetTime() + kStep;
      duel.GetReport(kStep, reports);
    }
  }

  static void AddTrigger(FightCompositeRole& role, const std::string& trigger, int rate,
                         const std::string& action, const std::string& name = "", float value = 1) {
    FightTriggerInfo& info = role.listTrigger.emplace_back(FightTriggerInfo()).info;
    info.trigger = trigger;
    info.rate = rate;
    info.action = action;
    info.valueString = name;
    info.valueFloat = value;
  }

  StaticData tables;   ///< Empty unless a test fills them.
  float hostTime = 0;  ///< On the clock of the fight that hosts the duel.
  FightComposite duel{tables, [this] { return hostTime; }};
  FightCompositePlayer& me = Join<FightCompositePlayer>("me");
  FightCompositeMonster& foe = Join<FightCompositeMonster>("foe");
};

}  // namespace velkor
