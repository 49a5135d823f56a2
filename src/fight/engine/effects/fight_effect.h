#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/engine/data/table_rows.h"

namespace velkor {

class FightAttackData;
class FightAttackDataBase;
class FightEffectAction;
class FightEffectBox;
class FightRole;

/// One chain of actions, run from its start whenever its trigger is raised. An action can stop the
/// run, or pause it until a later step. The attacks that the actions make are handed to the role
/// at each pause and at the end; a stopped run's are dropped.
class FightEffect {
 public:
  /// `effectData` is null for an effect without level-scaled values.
  FightEffect(FightEffectBox& box, std::shared_ptr<const FightEffectInfo> effectInfo,
              std::shared_ptr<const FightSkillEffectData> effectData, int level);
  ~FightEffect();

  /// False if the run was stopped, or did not start: a running effect ignores triggers.
  bool Trigger(TriggerType type, FightAttackDataBase* something) {
    return type == effectInfo->trigger && !isRunning && Execute(something);
  }

  /// Lets the action that it waits on look at the clock.
  void Update(float nowTime);
  bool NeedUpdating() const { return isWaiting || isChannelling; }

  /// Drops the rest of a channelling run.
  void Break();

  std::vector<std::string> GetTargetIds() const;

  // For its actions. A position counts from 0; one outside the chain throws `BadEffectData`.

  /// Goes on with the action after the present one.
  bool DoNext();

  /// Makes `position` the next action; the length of the chain makes it end.
  void ToStep(int64_t position);

  /// Runs one action out of turn.
  bool ExecuteAction(int64_t position);

  /// A role is listed once, however often it is added.
  void AddTarget(FightRole& target);
  void AddTargets(const std::vector<FightRole*>& targets);
  void ClearTargets() { listTargets.clear(); }

  /// Keeps it for the next hand-over.
  void AddAttackData(FightAttackData& data) { listAttackData.push_back(&data); }

  FightEffectBox& box;
  const std::shared_ptr<const FightEffectInfo> effectInfo;
  const std::shared_ptr<const FightSkillEffectData> effectData;
  const int level;

  std::vector<FightRole*> listTargets;           ///< At the start of a run, the role's own target.
  std::vector<FightAttackData*> listAttackData;  ///< Not yet handed to the role.
  FightAttackDataBase* triggerData = nullptr;
  bool isWaiting = false;
  bool isChannelling = false;

 private:
  bool Execute(FightAttackDataBase* something);
  void Reset();
  bool ExecuteCurrent();
  void Done();
  void AttackExecute();

  std::vector<std::unique_ptr<FightEffectAction>> listAction;
  int index = -1;
  bool isRunning = false;
};

}  // namespace velkor
