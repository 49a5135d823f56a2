#pragma once

#include "fight/scene/ship/fight_sc_ship.h"

namespace velkor {

class FightSCMonsterInfo;

/// An enemy that is one 3-D model, which its `FightSCMonsterInfo` describes. It shows neither buffs
/// nor shields, and its hits may set it burning.
class FightSCModelShip : public FightSCShip {
 public:
  static void Describe(TypeBuilder<FightSCModelShip>& type);

  void BuffAdd(const FightBuffInfo&) override {}
  void ShieldAdd(const FightShieldInfo&) override {}
  void SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) override;
  void Die() override;

  Vector3 GetHitPosition(bool isHit) override;
  Vector3 GetFirePosition() override;
  void Hurt(Vector3 position, bool isHit) override;
  Ref<FightSCCannon> AddRole(const std::string& cannonId, const std::string& resource) override;
  Vector3 Fire(const std::string& cannonId, float time, float attackCd) override;

  Ref<FightSCMonsterInfo> monsterInfo;  ///< May be none.
  Ref<Transform> rootShip;              ///< The model's parent.

 protected:
  /// Takes the model's description, and puts foam around it.
  void SetModel(Ref<FightSCMonsterInfo> info);

 private:
  void OnStart() override;

  bool isAfloat = false;  ///< Its start has come.
  size_t index = 0;       ///< Of the point that `Fire` used last.
  /// The burn objects, by the point that they stand at; a point that failed to load one counts.
  std::vector<std::pair<Vector3, Ref<SceneObject>>> dicObjBroken;
};

/// An enemy ship whose model the fight's input names.
class FightSCShip3D : public FightSCModelShip {
 public:
  static void Describe(TypeBuilder<FightSCShip3D>& type);

  /// From the bundle "ShipModel".
  void LoadShip(const std::string& resources) override;
};

class FightSCShipBoss : public FightSCShip3D {
 public:
  static void Describe(TypeBuilder<FightSCShipBoss>& type);
};

/// A target on land, whose model is part of the scene.
class FightSCShipIsland : public FightSCModelShip {
 public:
  static void Describe(TypeBuilder<FightSCShipIsland>& type);
};

}  // namespace velkor
