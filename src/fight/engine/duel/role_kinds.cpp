/*
 * Gives the kinds of ship their own step: automatic cards, automatic ball clicks, or a bare cycle
 * of actions. The player and the monster run the base step first and then ask TakeTurn whether a
 * card is due. The boss replaces the base step altogether.
 */
#include "fight/engine/duel/role_kinds.h"

#include <algorithm>

#include "fight/engine/duel/fight_composite.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

constexpr float kCardInterval = 4;
constexpr int kMonsterCardsInReach = 4;
constexpr float kMonsterDisasterSeconds = 6;
constexpr float kBossActionSeconds = 6;
constexpr int kBossActions = 5;

}  // namespace

void FightCompositeCardPlayer::StartFight() {
  FightCompositeRole::StartFight();
  if (!listSkill.empty()) _nextSkillTime = kCardInterval;
}

bool FightCompositeCardPlayer::TakeTurn(float time) {
  if (listSkill.empty() || time <= _nextSkillTime) return false;
  // Counted from the turn taken, not from when it was due: a turn at 4.1 puts the next one after
  // 8.1.
  _nextSkillTime = time + kCardInterval;
  return true;
}

void FightCompositePlayer::GetReport(float time, FightReports& listReport) {
  FightCompositeRole::GetReport(time, listReport);
  // `_auto` is tested first because TakeTurn already starts the next wait when it says yes.
  if (_auto && TakeTurn(time)) CastSkill(listSkill.front().skillId);
}

void FightCompositeMonster::GetReport(float time, FightReports& listReport) {
  FightCompositeRole::GetReport(time, listReport);
  if (!autoSkillClosed && TakeTurn(time)) UseCard(listSkill.front().skillId);
  // Age counts from the start of the disaster, whatever its `endTime` says.
  std::erase_if(listDanger, [time](const FightCompositeShipDanger& danger) {
    return danger.startTime + kMonsterDisasterSeconds < time;
  });
  ClickBalls(time);
}

void FightCompositeMonster::UseCard(const std::string& skillId) {
  const auto inReach =
      listSkill.begin() + std::min<ptrdiff_t>(std::ssize(listSkill), kMonsterCardsInReach);
  const auto card =
      std::ranges::find(listSkill.begin(), inReach, skillId, &FightCompositeSkill::skillId);
  // `inReach` ends the searched part, so a fifth card counts as not found and is ignored without a
  // log entry.
  if (card == inReach) return;

  if (fightComposite && fightComposite->tables.dicSkillInfo.Find(skillId)) {
    CastSkill(skillId);
  } else {
    Log::Error("error not find skill:{}", card->Label());
  }
}

void FightCompositeMonster::UseSkill(const std::string& skillId) {
  const auto card = std::ranges::find(listSkill, skillId, &FightCompositeSkill::skillId);
  if (card != listSkill.end()) CastSkillDo(*card);
}

void FightCompositeMonster::ClickBalls(float time) {
  for (FightCompositeBall& ball : listBall) {
    // 0 means that no click time has been drawn yet; the click itself comes in a later step at the
    // earliest.
    if (ball.autoClickTime == 0) {
      ball.autoClickTime = ball.DrawClickTime();
    } else if (time >= ball.autoClickTime) {
      WeaponBallClick(ball.id);
    }
  }
}

void FightCompositeBoss1::GetReport(float time, FightReports& /*listReport*/) {
  if (time <= _skillTime1 + kBossActionSeconds) return;
  _skillTime1 = time;
  // Runs 1, 2, 3, 4, 0 and round again.
  _actionIndex = (_actionIndex + 1) % kBossActions;
}

}  // namespace velkor
