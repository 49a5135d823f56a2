/*
 * Places a ship's cannons and hits on the bones of its skeleton, which OnWake sorts by name into
 * the lists that the position calls read; before it they are empty. From OnStart the ship loops
 * its idle, and Fail removes the shown disasters, starts the sinking and plays the death.
 */
#include "fight/scene/duel/fight_ship_spine.h"

#include "platform/animation/skeleton/bone_follower.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr Vector3 kSinkDrift{10, 0, 0};
constexpr float kSinkSeconds = 3;

}  // namespace

void FightShipSpine::Describe(TypeBuilder<FightShipSpine>& type) {
  type.Base<FightShip>();
}

void FightShipSpine::OnWake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _skeletonUtility = Owner().GetOrAddComponent<BoneFollower>();
  for (const Ref<Transform> bone : _skeletonUtility->SpawnBones()) {
    const std::string& name = bone->Owner().name;
    // A cannon's index is its place in the order of the bones, not the number in the bone's name.
    if (name.starts_with("firePoint")) _listWeapon.push_back(bone);
    // The prefixes overlap on purpose of the lists: a bone "attackFire1" goes into both
    // _listAttack and _listFire, so balls can hit it too.
    if (name.starts_with("attack")) _listAttack.push_back(bone);
    if (name.starts_with("attackFire")) _listFire.push_back(bone);
    if (name.starts_with("attackLeakWater")) _listLeakWater.push_back(bone);
  }
}

void FightShipSpine::OnStart() {
  _skeletonAnimation->SetAnimation(0, kIdle, true);
}

Vector3 FightShipSpine::GetWeaponPosition(int index) const {
  if (index < 0 || index >= std::ssize(_listWeapon)) {
    throw Error("{} has no \"firePoint\" bone for cannon {}", Owner().Path(), index);
  }
  return _listWeapon[index]->Position();
}

Vector3 FightShipSpine::GetBallPosition(int /*index*/) const {
  if (_listAttack.empty()) throw Error("{} has no \"attack\" bone", Owner().Path());
  // Drawn anew at each call, so a caller that needs the same point twice must keep it.
  return _listAttack[Random::Range(0, static_cast<int>(_listAttack.size()))]->Position();
}

void FightShipSpine::DisasterRemove(const std::string& disaster, int pos) {
  // Position 2 of a type "x" has the key "x_2". An unknown key yields an empty node, and nothing
  // happens.
  if (const auto entry = dicDisaster.extract(disaster + "_" + std::to_string(pos))) {
    Destroy(entry.mapped());
  }
}

void FightShipSpine::DisasterRemoveAll() {
  for (const auto& [key, object] : dicDisaster) {
    Destroy(object);
  }
  dicDisaster.clear();
}

void FightShipSpine::Fail() {
  DisasterRemoveAll();
  Sink(kSinkDrift, kSinkSeconds);
  _skeletonAnimation->SetAnimation(0, "death", false);
}

void FightShipSpine::SkeletonCompleteHandler(const CompletedAnimation& completed) {
  // The test on the name keeps the idle from being restarted by its own end.
  if (completed.name != kIdle) _skeletonAnimation->SetAnimation(0, kIdle, true);
}

}  // namespace velkor
