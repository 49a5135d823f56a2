#pragma once

#include <map>
#include <memory>
#include <string>

namespace velkor {

struct FightShipData;

/// The timings of one cannon of a duel, in seconds on the fight clock.
struct FightShipWeaponModel {
  explicit FightShipWeaponModel(int index) : index(index) {}

  bool IsRepairing() const;

  int index;  ///< Its slot.
  float brokenStartTime = 0;
  float brokenEndTime = 0;
  float drunkenStartTime = 0;
  float drunkenEndTime = 0;
  float lastFireTime = 0;
  float fireCd = 0;
  std::string nextBallId;
  int ballNum = 0;
  float reloadStartTime = 0;
  float reloadEndTime = 0;
};

/// The timings of all five cannons of a ship, shared with the actors that show them.
struct FightShipDataModel {
  FightShipDataModel();

  /// A ship's data holds nothing about its cannons.
  void SetData(const FightShipData& /*shipData*/) {}

  std::map<int, std::shared_ptr<FightShipWeaponModel>> dicWeapon;  ///< By slot.
};

}  // namespace velkor
