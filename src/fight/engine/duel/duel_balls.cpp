/*
 * Works out what a special ball adds to a shot, and where and when the ball can be clicked on
 * deck. ApplyTo writes one level's values onto a shot and leaves its other attributes alone.
 * SlotAt and DrawClickTime both depend on the fall times, so SetFall has to run before either
 * result is relied on.
 */
#include "fight/engine/duel/duel_balls.h"

#include <algorithm>

#include "fight/engine/duel/fight_composite_ship_danger.h"
#include "fight/engine/duel/fight_composite_weapon.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr char kContinuousShell[] = "Shell_0002";
constexpr std::pair<const char*, const char*> kHitEffectOfShell[] = {
    {"Shell_0003", DangerType::kSailor},
    {"Shell_0004", DangerType::kFire},
    {"Shell_0005", DangerType::kLeaking},
    {"Shell_0006", "boom"},
};

constexpr float kSecondsBeforeDrift = 2;
constexpr float kSecondsPerSlot = 3;

// "0.1,0.2,0.3" at level 2 gives 0.2. Unlike AtLevel, this does not fall back to the nearest
// level: one outside the list gives 0, as does text that is not a number.
float ValueAtLevel(const std::string& list, int level) {
  const std::vector<std::string> values = Split(list, ',');
  if (level < 1 || level > std::ssize(values)) return 0;
  return ParseFloat(values[level - 1]).value_or(0);
}

}  // namespace

void FightBallInfo::Describe(TypeBuilder<FightBallInfo>& type) {
  using T = FightBallInfo;
  type.Field<&T::ID>("ID", Stored)
      .Field<&T::Power_Hurt>("Power_Hurt", Stored)
      .Field<&T::P_Buff>("P_Buff", Stored)
      .Field<&T::Icon>("Icon", Stored)
      .Field<&T::ResName>("ResName", Stored);
}

void FightBallInfo::ApplyTo(FightAttributionBall& ball, int level) const {
  ball.ballId = ID;
  ball.damageBonus2 = ValueAtLevel(Power_Hurt, level);
  // A ball whose id is not in the list keeps the hit effect and rate it already had, and P_Buff is
  // not read.
  for (const auto& [shell, effect] : kHitEffectOfShell) {
    if (ID != shell) continue;
    ball.hitEffect = effect;
    ball.hitEffectRate = ValueAtLevel(P_Buff, level);
  }
}

bool FightBallInfo::IsContinuous() const {
  return ID == kContinuousShell;
}

FightCompositeBall::FightCompositeBall(int id, std::string ballId, int ballLevel, float startTime,
                                       float endTime)
    : id(id),
      ballId(std::move(ballId)),
      ballLevel(ballLevel),
      startTime(startTime),
      endTime(endTime) {}

void FightCompositeBall::SetFall(float start, float end) {
  fallStartTime = start;
  fallEndTime = end;
  // This is end + (end - start) and replaces the end given at construction: a fall from 10 to 14
  // ends the ball's life at 18.
  endTime = 2 * end - start;
}

int FightCompositeBall::SlotAt(float time) const {
  float age = time - startTime;
  // Time spent falling does not age the ball, which keeps it in its slot. With a start at 0 and a
  // fall from 10 to 14, the age is 10 at time 12 and 12 at time 16.
  if (fallStartTime > 0 && time > fallStartTime) age -= std::min(time, fallEndTime) - fallStartTime;

  constexpr int kLastSlot = FightCompositeWeapon::kSlots - 1;
  // The ball stays in the last slot until age 5, then moves down one slot every 3 seconds. The
  // clamp covers the first 2 seconds, when the quotient is negative, and keeps an old ball in slot
  // 0.
  return kLastSlot - Clamp(FloorToInt((age - kSecondsBeforeDrift) / kSecondsPerSlot), 0, kLastSlot);
}

float FightCompositeBall::DrawClickTime() const {
  if (fallStartTime == 0) return Random::Range(startTime, endTime);
  // One side of the fall is picked first, whatever its length, and then a moment within it, which
  // keeps the click out of the fall.
  const bool isBeforeFall = Random::Range(0, 2) == 0;
  return isBeforeFall ? Random::Range(startTime, fallStartTime)
                      : Random::Range(fallEndTime, endTime);
}

}  // namespace velkor
