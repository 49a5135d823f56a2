/*
 * Fixes a shield's size once, at creation, from a flat amount and a percentage of one figure of
 * its creator or receiver; later changes to that figure do not alter it.
 */
#include "fight/engine/effects/fight_shield.h"

#include "fight/engine/roles/fight_role.h"

namespace velkor {

FightShield::FightShield(float timeCreate, FightRole& creator, FightRole& receiver,
                         std::shared_ptr<const FightShieldInfo> row, int level)
    : FightAttackDataBase(creator, receiver, level, DamageSourceType::Shield),
      info(std::move(row)),
      sheild(AtLevel(info->shield, level)),
      timeCreate(timeCreate) {
  // A flat 50 with 20 % of 333 adds 66, rounded down from 66.6, and makes 116.
  Increase(sheild, PercentFloor(AtLevel(info->bouns, level), BaseValue()));
}

int FightShield::BaseValue() const {
  switch (info->properties) {
    case ShieldBase::CreatorDefense:
      return attacker.Defense();
    case ShieldBase::CreatorAttack:
      return attacker.AttackPower();
    case ShieldBase::CreatorHpMax:
      return attacker.HpMax();
    case ShieldBase::CreatorHp:
      return attacker.hp;
    case ShieldBase::ReceiverHpMax:
      return target.HpMax();
    case ShieldBase::ReceiverHp:
      return target.hp;
    default:
      // Without a base figure, only the flat amount remains.
      return 0;
  }
}

}  // namespace velkor
