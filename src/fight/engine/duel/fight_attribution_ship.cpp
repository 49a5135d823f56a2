/*
 * Adds and scales ship attributes by walking two lists of member pointers, one for the ints and
 * one for the floats, so that neither operator names a field. Both take the left ship by value and
 * return that copy, which leaves the caller's ship unchanged.
 */
#include "fight/engine/duel/fight_attribution_ship.h"

#include <iterator>

#include "fight/engine/fight_math.h"
#include "platform/core/math.h"

namespace velkor {
namespace {

using A = FightAttributionShip;

// Flags are plain ints here and add up like the rest: two sources of 1 make 2, and taking one away
// leaves 1, still set.
constexpr int A::*kIntFields[] = {&A::hp,
                                  &A::dodgeMust,
                                  &A::fireDefense,
                                  &A::leakingDefense,
                                  &A::weaponDefense,
                                  &A::drunkenDefense,
                                  &A::sailorDefense,
                                  &A::hit,
                                  &A::hitMust,
                                  &A::crit,
                                  &A::fireDamageDefense,
                                  &A::fireDamageBouns,
                                  &A::leakingDamageDefense,
                                  &A::leakingDamageBouns,
                                  &A::silence,
                                  &A::shield,
                                  &A::undead,
                                  &A::immuneDebuff,
                                  &A::invincible};
constexpr float A::*kFloatFields[] = {&A::attack,     &A::armor,       &A::dodge,
                                      &A::speed,      &A::damageBonus, &A::damageReduction,
                                      &A::ratesOfFire};

// The 19 ints and 7 floats must fill the whole struct, so a new attribute that is in neither list
// stops the build instead of being skipped by the operators.
static_assert(sizeof(A) ==
                  std::size(kIntFields) * sizeof(int) + std::size(kFloatFields) * sizeof(float),
              "every attribute belongs in one of the two lists");

}  // namespace

FightAttributionShip operator+(FightAttributionShip a, const FightAttributionShip& b) {
  for (const auto field : kIntFields) {
    Increase(a.*field, b.*field);
  }
  for (const auto field : kFloatFields) {
    a.*field += b.*field;
  }
  return a;
}

FightAttributionShip operator*(FightAttributionShip a, float factor) {
  for (const auto field : kIntFields) {
    // Flags are scaled too: 1 times 0.5 loses its fraction and becomes 0, which clears the flag.
    // The detour through float is exact only up to 16777216.
    a.*field = ToInt(static_cast<float>(a.*field) * factor);
  }
  for (const auto field : kFloatFields) {
    a.*field *= factor;
  }
  return a;
}

}  // namespace velkor
