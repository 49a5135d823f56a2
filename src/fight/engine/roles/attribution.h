#pragma once

#include <array>

#include "fight/engine/fight_math.h"
#include "platform/core/math.h"

namespace velkor {

/// The attributes of a role. Its operators, below, work field by field.
struct FightRoleAttribution {
  static constexpr auto Fields() {
    using A = FightRoleAttribution;
    return std::array{
        &A::anger,   &A::attack,       &A::attackSpeed,     &A::crit,       &A::critBouns,
        &A::defense, &A::magicDefense, &A::dodge,           &A::hit,        &A::hp,
        &A::range,   &A::moveSpeed,    &A::damageReduction, &A::damageBouns};
  }

  int anger = 0;  ///< The size of the mp gauge.
  int attack = 0;
  int attackSpeed = 0;  ///< Attacks in 150 s; for a cannon, shots in 600 s.
  int crit = 0;         ///< Percent.
  int critBouns = 0;    ///< Percent on top of a critical hit's 150.
  int defense = 0;
  int magicDefense = 0;
  int dodge = 0;  ///< Percent points off the attacker's `hit`.
  int hit = 0;    ///< Percent.
  int hp = 0;     ///< The maximum.
  int range = 0;
  int moveSpeed = 0;        ///< The time a step takes, in units of 5 ms: more is slower.
  int damageReduction = 0;  ///< Percent.
  int damageBouns = 0;      ///< Percent.
};

/// The attributes of a ship. Only `defense`, `dodge` and `hp` bear on the rules.
struct FightShipAttribution {
  static constexpr auto Fields() {
    using A = FightShipAttribution;
    return std::array{&A::attack,      &A::defense,      &A::dodge,         &A::hp,
                      &A::fireDefence, &A::waterDefence, &A::weaponDefence, &A::damageReduction};
  }

  int attack = 0;
  int defense = 0;
  int dodge = 0;
  int hp = 0;
  int fireDefence = 0;
  int waterDefence = 0;
  int weaponDefence = 0;
  int damageReduction = 0;
};

template <class T>
concept Attribution =
    std::same_as<T, FightRoleAttribution> || std::same_as<T, FightShipAttribution>;

template <Attribution A>
A operator+(A a, const A& b) {
  for (int A::*field : A::Fields()) {
    Increase(a.*field, b.*field);
  }
  return a;
}

/// The bonus that `percent` gives on `a`, rounded up.
template <Attribution A>
A operator*(A a, const A& percent) {
  for (int A::*field : A::Fields()) {
    a.*field = CeilToInt(FromPercent(percent.*field) * static_cast<float>(a.*field));
  }
  return a;
}

/// Rounded towards zero.
template <Attribution A>
A operator*(A a, float scale) {
  for (int A::*field : A::Fields()) {
    a.*field = ToInt(static_cast<float>(a.*field) * scale);
  }
  return a;
}

}  // namespace velkor
