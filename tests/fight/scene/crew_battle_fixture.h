#pragma once

#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_sc_battlefield.h"
#include "platform/animation/animator/animator.h"
#include "tests/fight/scene/fight_scene_fixture.h"

namespace velkor {

/// An empty crew battle with the default cell sizes. The input has the crew "ann" and "amy" for
/// "us", and "bob" for "them"; the models are "sailor" and "luliya".
class CrewBattleTest : public FightSceneTest {
 protected:
  /// `effects` are the templates of the bundle "FightEffects".
  explicit CrewBattleTest(Files effects = {});

  /// Reports a fighter of 100 hp and 10 mp, whose role id is its uid.
  FightReportFightOnBattlefield& RaiseFighter(const std::string& uid, Hex cell,
                                              const std::string& side = "us");
  /// The same, and waits for its model.
  FightSCRoleFighter& AddFighter(const std::string& uid, Hex cell, const std::string& side = "us");
  void WaitForModel(FightSCRoleFighter& fighter);
  /// A physical hit that leaves it with that hp.
  FightReportRoleHurt& RaiseHurt(const std::string& roleId, int hp);

  static Vector3 PositionOf(const Component& component) {
    return component.GetTransform().Position();
  }
};

MATCHER_P(IsAt, point, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
  return Distance(arg, point) < 0.01f;
}

}  // namespace velkor
