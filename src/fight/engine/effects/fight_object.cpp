/*
 * Ties objects to a battlefield and sets off a bomb there. SetBattleField must come before the
 * bomb is stepped, since the clock and the enemies are reached through battleField, which starts
 * as null.
 */
#include "fight/engine/effects/fight_object.h"

#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {

void FightObject::SetBattleField(BattleField& field) {
  state = BattleState::Fight;
  battleField = &field;
}

float FightObject::Time() const {
  return battleField->composite.Time();
}

FightBombData::FightBombData(FightRole& role, std::string damageId, int level, int range,
                             Hex position, float delay)
    : role(role),
      damageId(std::move(damageId)),
      level(level),
      range(range),
      position(position),
      delay(delay) {}

void FightBombData::SetBattleField(BattleField& field) {
  // The base call goes first, because Time() reads the battleField that it sets.
  FightObject::SetBattleField(field);
  timePlaced = Time();
}

void FightBombData::Update(float nowTime) {
  // Placed at 10 s with a delay of 2 s, it still waits at 12 s and goes off at the first later
  // step.
  if (nowTime <= timePlaced + delay) return;

  for (FightRole* enemy : battleField->GetEnemy(role, TargetType::Enemies, /*range=*/0)) {
    // Measured from the bomb's cell, not its owner's. With a range of 2, an enemy 2 cells away is
    // hit and one 3 away is spared.
    if (range != 0 && position.Distance(enemy->position) > range) continue;

    // Straight into the queue: a blast is not reported as an attack of its owner.
    auto& blast = battleField->composite.Make<FightAttackData>(role, *enemy, level, Time(),
                                                               damageId, DamageSourceType::Skill);
    blast.Hit();
    battleField->AddAttackData(blast);
  }
  state = BattleState::Die;
}

}  // namespace velkor
