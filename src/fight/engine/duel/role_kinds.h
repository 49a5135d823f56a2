#pragma once

#include "fight/engine/duel/fight_composite_role.h"

// The four kinds of ship in a duel.

namespace velkor {

/// A ship that can be left to play its cards by itself, one every 4 seconds.
class FightCompositeCardPlayer : public FightCompositeRole {
 public:
  using FightCompositeRole::FightCompositeRole;

  void StartFight() override;

 protected:
  /// Whether the first card of the hand is to be played now. If so, the next wait begins.
  bool TakeTurn(float time);

 private:
  float _nextSkillTime = 0;
};

/// The player's own ship.
class FightCompositePlayer : public FightCompositeCardPlayer {
 public:
  using FightCompositeCardPlayer::FightCompositeCardPlayer;

  void GetReport(float time, FightReports& listReport) override;

  void UseCard(const std::string& skillId) { CastSkill(skillId); }
  void WeaponRepairClick(int pos) { WeaponRepair(pos); }
  void SetAutoFight(bool on) { _auto = on; }
  /// Holding a disaster down means something to the room server only.
  void TouchDownDisaster(const std::string& /*type*/, int /*pos*/) {}
  void TouchUpDisaster(const std::string& /*type*/, int /*pos*/) {}

 private:
  bool _auto = false;
};

/// An opponent that plays its own cards, clicks its own balls and shakes off hull disasters.
class FightCompositeMonster : public FightCompositeCardPlayer {
 public:
  using FightCompositeCardPlayer::FightCompositeCardPlayer;

  void GetReport(float time, FightReports& listReport) override;

  /// Plays a card from among the first four, if the skill table knows it.
  void UseCard(const std::string& skillId);
  /// Casts a card, even when silenced, and keeps it in the hand.
  void UseSkill(const std::string& skillId);

  bool autoSkillClosed = false;

 private:
  void ClickBalls(float time);
};

/// An opponent that only goes round its five actions: its cannons and disasters stand still.
class FightCompositeBoss1 : public FightCompositeRole {
 public:
  using FightCompositeRole::FightCompositeRole;

  void GetReport(float time, FightReports& listReport) override;

  int ActionIndex() const { return _actionIndex; }

 private:
  float _skillTime1 = 0;
  int _actionIndex = 0;
};

/// Another player's ship.
class FightCompositePvpEnemy : public FightCompositeRole {
 public:
  using FightCompositeRole::FightCompositeRole;
};

}  // namespace velkor
