/*
 * Runs the effects that a ship's triggers name. The trigger methods pick the matching rows of
 * `listTrigger`, count each firing in `num`, and pass the row's action, text and value to a
 * DoEffect overload. The overload for a ball changes the shot first and then calls the plain one,
 * which changes the ship, so one call serves both families of action. An action that neither knows
 * does nothing.
 */
#include <algorithm>

#include "fight/engine/duel/fight_composite_role.h"
#include "fight/engine/fight_math.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr int kAlways = 1;

// A rate of 1 stands for certainty, not for one percent, and takes no draw.
bool Fires(const FightTriggerInfo& info, const std::string& triggerType) {
  if (info.trigger != triggerType) return false;
  return info.rate == kAlways || Random::Range(0, 100) <= info.rate;
}

bool IsFireOrLeak(const FightCompositeShipDanger& danger) {
  return danger.type == DangerType::kFire || danger.type == DangerType::kLeaking;
}

}  // namespace

void FightCompositeRole::DoEffect(const std::string& action, const std::string& valueString,
                                  float value) {
  if (action == "attr") {
    DoEffectAttr(valueString, value);
  } else if (action == "repairMaxHp") {
    // `value` is a percentage of the full hp: 10 restores 150 of 1500, and the next line stops the
    // sum at full.
    Increase(hp, FloorToInt(static_cast<float>(attribute.hp) * value / 100));
    hp = std::min(hp, attribute.hp);
  } else if (action == "weaponFire") {
    for (auto& [slot, weapon] : dicWeapont) {
      // The firing interval is not consulted here; only a disaster or a lack of balls holds a
      // cannon back.
      if (!_dicWeaponDanger.contains(slot)) WeaponFire(HostTime(), weapon);
    }
  } else if (action == "clearShip") {
    RelieveHullIf(HostTime(), IsFireOrLeak);
  } else if (action == "clearWeapon") {
    RelieveCannonsIf(HostTime(), [](const auto&) { return true; });
  }
}

void FightCompositeRole::DoEffect(const std::string& action, const std::string& valueString,
                                  float value, int /*hurt*/) {
  DoEffect(action, valueString, value);
}

void FightCompositeRole::DoEffect(const std::string& action, const std::string& valueString,
                                  float value, FightAttributionBall& ball) {
  if (action == "ball_hit") {
    ++ball.mustHit;
  } else if (action == "ball_crit") {
    ++ball.mustHit;
    ++ball.mustCrit;
  } else if (action == "ball_damageHpMax") {
    ball.damageHpMax += value;
  } else if (action == "ball_armor") {
    ++ball.armorPiercing;
  }
  DoEffect(action, valueString, value);
}

void FightCompositeRole::DoTrigger(const std::string& triggerType) {
  // Ball actions land on this throwaway ball, so without a shot they change nothing.
  FightAttributionBall noShot;
  DoTriggerBall(triggerType, noShot);
}

void FightCompositeRole::DoTriggerBall(const std::string& triggerType, FightAttributionBall& ball) {
  for (FightCompositeTrigger& trigger : listTrigger) {
    const FightTriggerInfo& info = trigger.info;
    if (!Fires(info, triggerType)) continue;
    ++trigger.num;
    DoEffect(info.action, info.valueString, info.valueFloat, ball);
  }
}

void FightCompositeRole::DoTriggerHp(const std::string& triggerType, int hurt) {
  Increase(_hurt, hurt);
  // The loss adds up over the whole duel, and repairs do not lower it. With 1000 base hp, a rate
  // of 20 and `num` at 1, the trigger is due once 200 is lost; `num` then becomes 2 and waits for
  // 400. One call fires a trigger once at most, however great the loss.
  const float percentLost = static_cast<float>(_hurt) * 100 / static_cast<float>(attributeBase.hp);
  for (FightCompositeTrigger& trigger : listTrigger) {
    const FightTriggerInfo& info = trigger.info;
    const bool isDue =
        percentLost / static_cast<float>(info.rate) >= static_cast<float>(trigger.num);
    if (info.trigger != triggerType || !isDue) continue;
    ++trigger.num;
    DoEffect(info.action, info.valueString, info.valueFloat, hurt);
  }
}

}  // namespace velkor
