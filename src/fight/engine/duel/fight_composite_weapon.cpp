/*
 * Loads a new cannon with a random number of balls and takes its firing interval from the owner's
 * current attributes.
 */
#include "fight/engine/duel/fight_composite_weapon.h"

#include <algorithm>

#include "fight/engine/duel/fight_composite_role.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr int kFewestStartBalls = 3;
constexpr float kShortestFireCd = 1;

}  // namespace

FightCompositeWeapon::FightCompositeWeapon(std::string playerId, int id,
                                           const FightCompositeRole& fightPlayer,
                                           std::string targetId)
    : playerId(std::move(playerId)),
      targetId(std::move(targetId)),
      index(id),
      fightPlayer(&fightPlayer) {
  // Set in the body because `ballNum` is declared before `ballNumMax`: its initializer would run
  // before the maximum has its 10.
  ballNum = Random::Range(kFewestStartBalls, ballNumMax);
}

float FightCompositeWeapon::FireCd() const {
  return std::max(kShortestFireCd, fightPlayer->attribute.ratesOfFire);
}

}  // namespace velkor
