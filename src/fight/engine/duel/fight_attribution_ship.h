#pragma once

namespace velkor {

/// The attributes of a duelling ship, or a change to them. A flag is set while it is above 0.
/// (A ship of the hex battle has `FightShipAttribution`.)
struct FightAttributionShip {
  bool operator==(const FightAttributionShip&) const = default;

  int hp = 0;  ///< The most hull points.
  float attack = 0;
  float armor = 0;
  float dodge = 0;    ///< Percent.
  int dodgeMust = 0;  ///< Flag.
  float speed = 0;

  // Percent off the chance of each disaster.
  int fireDefense = 0;
  int leakingDefense = 0;
  int weaponDefense = 0;
  int drunkenDefense = 0;
  int sailorDefense = 0;

  int hit = 0;                ///< Percent.
  int hitMust = 0;            ///< Flag.
  int crit = 0;               ///< Percent.
  float damageBonus = 0;      ///< A fraction.
  float damageReduction = 0;  ///< A fraction.
  float ratesOfFire = 0;      ///< Seconds between a cannon's shots.
  int fireDamageDefense = 0;
  int fireDamageBouns = 0;
  int leakingDamageDefense = 0;
  int leakingDamageBouns = 0;
  int silence = 0;  ///< Flag: plays no cards.
  int shield = 0;
  int undead = 0;        ///< Flag: keeps its last hull point.
  int immuneDebuff = 0;  ///< Flag: suffers no disasters.
  int invincible = 0;    ///< Flag.
};

FightAttributionShip operator+(FightAttributionShip a, const FightAttributionShip& b);
/// Whole-number attributes lose their fraction.
FightAttributionShip operator*(FightAttributionShip a, float factor);

}  // namespace velkor
