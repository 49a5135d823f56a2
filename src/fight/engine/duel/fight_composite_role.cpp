/*
 * Prepares a ship for a duel, runs its steps and plays its cards. `StartFight` must come before
 * the first `GetReport`, since it builds the cannons that the steps drive and sets the starting
 * hull. A played card moves from `listSkill` to `listSkillCasting`.
 */
#include "fight/engine/duel/fight_composite_role.h"

#include <algorithm>

#include "fight/engine/duel/fight_composite.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

float DrawSpecialBallCd() {
  constexpr float kShortest = 5;
  constexpr float kLongest = 8;
  return Random::Range(kShortest, kLongest);
}

}  // namespace

FightCompositeRole::FightCompositeRole(std::string id, const FightAttributionShip& attribute,
                                       std::string targetId, float hpBound)
    : id(std::move(id)),
      targetId(std::move(targetId)),
      attribute(attribute),
      attributeBase(attribute),
      hpBound(hpBound) {}

void FightCompositeRole::StartFight() {
  _lastSpecialBallCD = DrawSpecialBallCd();
  // Rounds down, so half of 1001 points is 500. It reads `attribute`, so changes to the maximum
  // must be in there by now.
  hp = FloorToInt(hpBound * static_cast<float>(attribute.hp));
  dicWeapont.clear();
  for (int slot = 0; slot < weaponNum; ++slot) {
    dicWeapont.try_emplace(slot, id, slot, *this, targetId);
  }
}

void FightCompositeRole::GetReport(float time, FightReports& listReport) {
  for (auto& [slot, weapon] : dicWeapont) {
    DoWeapon(time, weapon);
  }
  // Only disasters of the hull run out here, and one that ends at exactly `time` lasts until a
  // later step.
  RelieveHullIf(time, [time](const auto& danger) { return danger.endTime < time; });

  // The timer brings no ball: whoever runs the duel puts them on deck.
  if (time > _lastSpecialBall + _lastSpecialBallCD) {
    _lastSpecialBall = time;
    _lastSpecialBallCD = DrawSpecialBallCd();
  }
  UpdateBalls(time);
  // Comes last, so that what the calls above put into `_listReport` goes out with this step.
  MoveReports(_listReport, listReport);
}

void FightCompositeRole::CastSkill(std::string skillId) {
  if (attribute.silence > 0) return;
  const auto found = std::ranges::find(listSkill, skillId, &FightCompositeSkill::skillId);
  if (found == listSkill.end()) return;

  // Moved out first, because `erase` would leave `found` pointing at the next card or the end.
  FightCompositeSkill card = std::move(*found);
  listSkill.erase(found);
  CastSkillDo(card);
}

void FightCompositeRole::CastSkillDo(FightCompositeSkill& skillItem) {
  // This marks the caller's card too; the list then gets a copy of it.
  skillItem.state = FightCompositeSkill::State::Cast;
  skillItem.time = HostTime();
  listSkillCasting.push_back(skillItem);
}

void FightCompositeRole::RemoveRandomSkillCard() {
  if (listSkill.empty()) return;
  listSkill.erase(listSkill.begin() + Random::Range(0, static_cast<int>(listSkill.size())));
}

std::vector<std::string> FightCompositeRole::GetSkillCardReport() const {
  std::vector<std::string> hand;
  for (const FightCompositeSkill& card : listSkill) {
    hand.push_back(card.Label());
  }
  return hand;
}

// The pointer goes into `listBuff`, so it must not be kept across a change to that list.
FightCompositeBuff* FightCompositeRole::GetBuff(const std::string& buffId) {
  const auto found = std::ranges::find(listBuff, buffId, &FightCompositeBuff::buffId);
  return found == listBuff.end() ? nullptr : &*found;
}

FightComposite& FightCompositeRole::RequireDuel() const {
  if (!fightComposite) throw Error("the role \"{}\" is in no duel", id);
  return *fightComposite;
}

float FightCompositeRole::HostTime() const {
  return fightComposite ? fightComposite->HostTime() : 0;
}

}  // namespace velkor
