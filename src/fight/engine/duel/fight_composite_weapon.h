#pragma once

#include <string>

namespace velkor {

class FightCompositeRole;

/// One cannon of a duelling ship. Its role works it.
struct FightCompositeWeapon {
  /// The cannons of a fully armed ship.
  static constexpr int kSlots = 5;

  /// It starts partly loaded, by chance.
  FightCompositeWeapon(std::string playerId, int id, const FightCompositeRole& fightPlayer,
                       std::string targetId);

  /// Seconds between shots; never less than 1.
  float FireCd() const;

  std::string playerId;
  std::string targetId;
  int index;  ///< Its slot.
  int ballNum;
  int ballNumMax = 10;
  float ballReloadTime = 0;  ///< When the reload will be done; 0 while there is none.
  float lastFireTime = 0;    ///< Or the end of the last reload or disaster.
  std::string nextBallId;    ///< The special ball of the next shot; empty for a plain one.
  int nextBallLevel = 0;
  const FightCompositeRole* fightPlayer;  ///< Its owner.
};

}  // namespace velkor
