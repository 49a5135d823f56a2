#pragma once

#include <map>
#include <vector>

#include "fight/scene/duel/fight_ship.h"

namespace velkor {

class BoneFollower;
class SkeletonAnimation;
struct CompletedAnimation;

/// A duelling ship that is drawn by the skeleton on its object. Bones whose names start with
/// "firePoint" mark its cannons, and those with "attack" the places where it is hit.
class FightShipSpine : public FightShip {
 public:
  static void Describe(TypeBuilder<FightShipSpine>& type);

  /// These two throw when the skeleton has no such bone. A ball hits any of the places.
  Vector3 GetWeaponPosition(int index) const override;
  Vector3 GetBallPosition(int index) const override;

  void DisasterRemove(const std::string& disaster, int pos) override;
  void DisasterRemoveAll();
  void Fail() override;

  /// Goes back to "walk" after any other animation. It is not subscribed: a wreck must stay one.
  void SkeletonCompleteHandler(const CompletedAnimation& completed);

  /// The places among those hit whose names start with "attackFire" and "attackLeakWater".
  const std::vector<Ref<Transform>>& FirePlaces() const { return _listFire; }
  const std::vector<Ref<Transform>>& LeakPlaces() const { return _listLeakWater; }

  /// What shows each disaster, under "type_pos". Whoever shows one puts it here.
  std::map<std::string, Ref<SceneObject>> dicDisaster;

 protected:
  static constexpr char kIdle[] = "walk";

  void OnWake() override;
  void OnStart() override;

  Ref<SkeletonAnimation> _skeletonAnimation;

 private:
  Ref<BoneFollower> _skeletonUtility;
  std::vector<Ref<Transform>> _listWeapon;
  std::vector<Ref<Transform>> _listAttack;
  std::vector<Ref<Transform>> _listLeakWater;
  std::vector<Ref<Transform>> _listFire;
};

}  // namespace velkor
