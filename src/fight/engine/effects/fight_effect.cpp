/*
 * Runs a chain of actions until one fails, one asks to wait or channel, or the chain ends. Execute
 * clears the last run and sets the first target, then DoNext moves the index along, with the
 * runaway guard asked before each action. Attacks gathered on the way leave through the box at
 * each pause and at the end.
 */
#include "fight/engine/effects/fight_effect.h"

#include <algorithm>
#include <utility>

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_effect_box.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/log.h"

namespace velkor {

FightEffect::FightEffect(FightEffectBox& box, std::shared_ptr<const FightEffectInfo> effectInfo,
                         std::shared_ptr<const FightSkillEffectData> effectData, int level)
    : box(box), effectInfo(std::move(effectInfo)), effectData(std::move(effectData)), level(level) {
  // The member has to be named with this->, because the parameter of the same name has been moved
  // from and is null by now.
  for (const FightEffectActionInfo& row : this->effectInfo->actionInfos) {
    listAction.push_back(FightEffectAction::GetAction(row, *this));
  }
}

// Defined here because the header only forward-declares FightEffectAction, and the unique_ptrs
// need the full type to delete it.
FightEffect::~FightEffect() = default;

void FightEffect::Update(float nowTime) {
  if (NeedUpdating() && index >= 0 && index < std::ssize(listAction)) {
    listAction[index]->Update(nowTime);
  }
}

void FightEffect::Break() {
  isRunning = false;
  isChannelling = false;
}

std::vector<std::string> FightEffect::GetTargetIds() const {
  std::vector<std::string> ids;
  ids.reserve(listTargets.size());
  for (const FightRole* target : listTargets) {
    ids.push_back(target->id);
  }
  return ids;
}

bool FightEffect::Execute(FightAttackDataBase* something) {
  Reset();
  isRunning = true;
  triggerData = something;
  if (box.attacker.target) AddTarget(*box.attacker.target);
  return DoNext();
}

void FightEffect::Reset() {
  index = -1;
  for (const auto& action : listAction) {
    action->Reset();
  }
  listAttackData.clear();
  ClearTargets();
}

bool FightEffect::DoNext() {
  while (++index < std::ssize(listAction)) {
    if (!ExecuteCurrent()) {
      isRunning = false;
      return false;
    }
    if (NeedUpdating()) {
      // isRunning stays set over the pause, so the trigger cannot restart the chain before it is
      // resumed or broken off.
      AttackExecute();
      return true;
    }
  }
  Done();
  return true;
}

bool FightEffect::ExecuteCurrent() {
  try {
    return ExecuteAction(index);
  } catch (const BadEffectData& problem) {
    Log::Error("effect {}, action {}: {}", effectInfo->id, index, problem.what());
    // A flag left set would keep NeedUpdating true, and Update would go on stepping a run that has
    // stopped.
    isWaiting = isChannelling = false;
    return false;
  }
}

void FightEffect::ToStep(int64_t position) {
  if (position < 0 || position > std::ssize(listAction)) {
    throw BadEffectData("the jump to {} leaves the chain", position);
  }
  // One less than the target, because DoNext increments before it looks. In a chain of 3, position
  // 0 stores -1 and starts over, while position 3 stores 2, so the next increment ends the loop
  // and Done runs.
  index = static_cast<int>(position) - 1;
}

bool FightEffect::ExecuteAction(int64_t position) {
  if (position < 0 || position >= std::ssize(listAction)) {
    throw BadEffectData("the chain has no action {}", position);
  }
  BattleComposite& battle = box.attacker.Composite();
  if (!battle.runawayGuard.Admit(*effectInfo, battle.Time())) return false;

  // Counts the depth while the action runs. The destructor lowers it again even when BadEffectData
  // is thrown through here.
  const RunawayGuard::Nesting nesting(battle.runawayGuard);
  return listAction[position]->Execute();
}

void FightEffect::AddTarget(FightRole& target) {
  if (std::ranges::find(listTargets, &target) == listTargets.end()) listTargets.push_back(&target);
}

void FightEffect::AddTargets(const std::vector<FightRole*>& targets) {
  for (FightRole* target : targets) {
    AddTarget(*target);
  }
}

/// Still running during the hand-over, so that its own hits cannot start it again.
void FightEffect::Done() {
  triggerData = nullptr;
  AttackExecute();
  isRunning = false;
}

void FightEffect::AttackExecute() {
  if (listAttackData.empty()) return;

  // Taken out first: a hit may break a channelling run, after which another can start.
  const std::vector<FightAttackData*> attacks = std::exchange(listAttackData, {});
  // Handing over an attack can set off further effects, so it counts towards the nesting depth
  // too.
  const RunawayGuard::Nesting nesting(box.attacker.Composite().runawayGuard);
  for (FightAttackData* attack : attacks) {
    box.AddAttackData(*attack);
  }
}

}  // namespace velkor
