#pragma once

#include "fight/scene/ship/sailors/deck_hand.h"

namespace velkor {

class FightShipDisaster;
class FightShipWeapon;

/// A deck hand of a duelling ship. He comes out of a cabin door for an errand, and is hidden in the
/// cabin again after it.
class FightSailor : public DeckHand {
 public:
  enum class Place { Deck, Cabin };

  static void Describe(TypeBuilder<FightSailor>& type);

  static constexpr Vector3 LEFT = kLeftDoor;
  static constexpr Vector3 Right = kRightDoor;

  /// These two show him if he is hidden.
  void SetAnimation(const std::string& animation, bool loop);
  /// At `bound` times his speed. From the cabin he starts at the door on the target's side.
  void MoveTo(Vector3 v, float bound, Action callback);
  void StopMove() { Stop(); }
  /// Runs in by the nearer door, and calls back after `waitTime` seconds there.
  void MoveCabin(Action callback, float waitTime);
  /// Runs in by the nearer door, and is hidden and free.
  void Standby();

  /// Walks from the right door to the left with the attachment `paodan` in his arms.
  void SpecialBallCarry(const std::string& paodan);
  /// Throws it from where he stands, and then leaves for good.
  void SpecialBallReng();
  void SpecialBallBack();
  void DestroySelf();

  /// For these two he first fetches his gear from the cabin, unless he is there already. If the
  /// disaster or cannon is gone by then, he stays in.
  void DisasterRelief(FightShipDisaster& disaster);
  void CarryAmmo(FightShipWeapon& weapon);

  Place pos = Place::Deck;

 private:
  void OnWake() override;

  void FetchGear(float seconds, Action then);
  void GoToDisaster();
  void Bail();
  void GoToWeapon();

  Action _skeletonComplete;  ///< Runs once, at the end of the present animation.
  std::string _paodan;
  Ref<FightShipDisaster> _fightShipDisaster;
  Ref<FightShipWeapon> _weapon;
};

}  // namespace velkor
