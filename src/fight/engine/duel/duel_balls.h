#pragma once

#include <string>

#include "fight/engine/data/table_rows.h"

namespace velkor {

/// One shot.
struct FightAttributionBall {
  float attack = 0;
  int hit = 0;   ///< Percent.
  int crit = 0;  ///< Percent.
  float damageBonus = 0;
  // These three are set while above 0.
  int armorPiercing = 0;
  int mustHit = 0;
  int mustCrit = 0;
  std::string hitEffect;    ///< The disaster that a hit may cause.
  float hitEffectRate = 0;  ///< Its chance, 0 to 1.
  float damageHpMax = 0;    ///< Above 0, the fraction of the target's hull that it takes instead.
  float damageBonus2 = 0;
  std::string ballId;  ///< Empty for a plain ball.
};

/// A kind of special ball.
struct FightBallInfo : IStaticData {
  static void Describe(TypeBuilder<FightBallInfo>& type);
  std::string GetKey() const override { return ID; }

  /// Makes `ball` one of this kind. Levels count from 1; one that the row lacks has no bonus.
  void ApplyTo(FightAttributionBall& ball, int level) const;
  /// Whether more attacks follow a shot with it.
  bool IsContinuous() const;

  std::string ID;
  std::string Power_Hurt;  ///< The damage bonus of each level, separated by ",".
  std::string P_Buff;      ///< The chance of its hit effect, likewise.
  std::string Icon;
  std::string ResName;
};

/// A special ball on deck. It drifts past the cannons, from the last to the first, until it is
/// clicked or its time is up, and stands still while it falls.
struct FightCompositeBall {
  FightCompositeBall(int id, std::string ballId, int ballLevel, float startTime, float endTime);

  /// It lasts as long again after the fall as the fall itself.
  void SetFall(float start, float end);
  /// The slot of the cannon that it is passing.
  int SlotAt(float time) const;
  /// A moment of its life outside the fall.
  float DrawClickTime() const;

  int id;
  std::string ballId;  ///< Of its `FightBallInfo`.
  int ballLevel;
  float startTime;
  float endTime;
  float fallStartTime = 0;  ///< 0 when it does not fall.
  float fallEndTime = 0;
  bool sendFallReport = false;  ///< The fall has been raised as a disaster.
  float autoClickTime = 0;      ///< When a monster will click it; 0 until that is drawn.
};

}  // namespace velkor
