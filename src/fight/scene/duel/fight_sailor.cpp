/*
 * Runs a sailor's errands as chains of callbacks, in which the end of a walk, a wait or an
 * animation starts the next step. Relief and ammo errands end in Standby, and a special ball's
 * thrower is destroyed. The field pos says whether he must come out of a door first, and
 * _skeletonComplete holds the one step that waits for an animation.
 */
#include "fight/scene/duel/fight_sailor.h"

#include "fight/engine/duel/fight_composite_ship_danger.h"
#include "fight/scene/duel/duel_markers.h"
#include "fight/scene/duel/fight_ship_weapon.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr float kRunning = 1;
constexpr float kLaden = 0.5f;
constexpr float kBucketFetchSeconds = 3;
constexpr float kAmmoFetchSeconds = 5;
constexpr char kBallSlot[] = "paodan";

}  // namespace

void FightSailor::Describe(TypeBuilder<FightSailor>& type) {
  type.Base<DeckHand>();
}

void FightSailor::OnWake() {
  DeckHand::OnWake();
  // The first skin is the bare default.
  const std::vector<std::string> skins = skeleton->skeletonData->SkinNames();
  // The upper bound is exclusive: with 3 skins this draws 1 or 2. The skin is chosen before
  // Initialize, which builds the skeleton with it.
  if (skins.size() > 1) skeleton->skin = skins[Random::Range(1, static_cast<int>(skins.size()))];
  skeleton->Initialize();
  skeleton->completed.Subscribe(*this, [this](const CompletedAnimation&) {
    // Taken out before it is called, so that a step can set its successor without losing it, and a
    // looping animation does not repeat it.
    if (_skeletonComplete) std::exchange(_skeletonComplete, nullptr)();
  });
}

void FightSailor::SetAnimation(const std::string& animation, bool loop) {
  Owner().SetActive(true);
  skeleton->SetAnimation(0, animation, loop);
}

void FightSailor::MoveTo(Vector3 v, float bound, Action callback) {
  // The walk is timed from where he went in, even if he comes out by the other door.
  const float distance = Distance(v, GetTransform().LocalPosition());
  if (std::exchange(pos, Place::Deck) == Place::Cabin) {
    // A target at x = 0 counts as the left side.
    GetTransform().SetLocalPosition(v.x > 0 ? Right : LEFT);
  }
  Owner().SetActive(true);
  // With a distance of 6, a speed of 2 and a bound of 0.5 the walk takes 6 seconds.
  Walk(v, distance / (speed * bound), std::move(callback));
}

void FightSailor::MoveCabin(Action callback, float waitTime) {
  SetAnimation("run", true);
  // MoveTo has marked him as on deck, so he counts as in the cabin only on arrival. He is not
  // hidden during the wait, unlike in Standby.
  MoveTo(NearerDoor(), kRunning, [this, callback = std::move(callback), waitTime] {
    pos = Place::Cabin;
    Wait(waitTime, callback);
  });
}

void FightSailor::Standby() {
  SetAnimation("run", true);
  MoveTo(NearerDoor(), kRunning, [this] {
    isBusying = false;
    pos = Place::Cabin;
    Owner().SetActive(false);
  });
}

void FightSailor::SpecialBallCarry(const std::string& paodan) {
  _paodan = paodan;
  SetAnimation("walk", true);
  skeleton->SetAttachment(kBallSlot, _paodan);
  GetTransform().SetLocalPosition(Right);
  pos = Place::Deck;  // From the cabin, `MoveTo` would put him at the door that he is to walk to.
  isBusying = true;
  MoveTo(LEFT, kLaden, [this] { Standby(); });
}

void FightSailor::SpecialBallReng() {
  // The carrying walk must not go on, since its end calls Standby, which would play "run" over the
  // throw.
  StopMove();
  SetAnimation("reng", false);
  skeleton->SetAttachment(kBallSlot, _paodan);
  _skeletonComplete = [this] { SpecialBallBack(); };
}

void FightSailor::SpecialBallBack() {
  MoveCabin([this] { DestroySelf(); }, 0);
}

void FightSailor::DestroySelf() {
  Destroy(Owner());
}

void FightSailor::FetchGear(float seconds, Action then) {
  isBusying = true;
  if (pos == Place::Cabin) {
    // Runs within this call, so whatever it reads must be set before FetchGear.
    then();
  } else {
    MoveCabin(std::move(then), seconds);
  }
}

void FightSailor::DisasterRelief(FightShipDisaster& disaster) {
  _fightShipDisaster = disaster;
  FetchGear(kBucketFetchSeconds, [this] { GoToDisaster(); });
}

void FightSailor::GoToDisaster() {
  // The disaster may have been removed during the fetch, so the reference is tested again here.
  if (!_fightShipDisaster) return Standby();
  // For other disasters he keeps the animation he already has.
  if (_fightShipDisaster->type == DangerType::kLeaking) SetAnimation("bucketRun", true);
  MoveTo(_fightShipDisaster->GetTransform().LocalPosition(), kRunning, [this] { Bail(); });
}

void FightSailor::Bail() {
  SetAnimation("bail", false);
  _skeletonComplete = [this] {
    // He counts as free from the end of the bailing, before he is back in the cabin.
    isBusying = false;
    _fightShipDisaster = nullptr;
    Standby();
  };
}

void FightSailor::CarryAmmo(FightShipWeapon& weapon) {
  _weapon = weapon;
  FetchGear(kAmmoFetchSeconds, [this] { GoToWeapon(); });
}

void FightSailor::GoToWeapon() {
  if (!_weapon) return Standby();
  const Vector3 cannon = _weapon->GetTransform().Position();
  const Ref<Transform> deck = GetTransform().Parent();
  SetAnimation("theBoxWalk", true);
  // MoveTo works in the space of his parent, so the cannon's world position is converted; without
  // a parent the two spaces are the same.
  MoveTo(deck ? deck->InverseTransformPoint(cannon) : cannon, kLaden, [this] {
    _weapon = nullptr;
    Standby();
  });
}

}  // namespace velkor
