#pragma once

#include "fight/engine/host/fight_composite_behaviour.h"

namespace velkor {

class BattleComposite;

/// The host of a live fight: it owns the battle and advances it at every fixed step. Commands
/// before `InitFight` are ignored.
class FightBattleCompositeBehaviour : public FightCompositeBehaviour {
 public:
  static void Describe(TypeBuilder<FightBattleCompositeBehaviour>& type);

  FightBattleCompositeBehaviour();
  ~FightBattleCompositeBehaviour() override;

  /// Needs the fight tables loaded. Bad input throws and leaves the host as it was.
  void InitFight(FightTypeCode fightType, const FightData& fightData) override;
  void PrepareFight() override;
  void StartBattle() override;
  void PauseFight() override;
  void PlayFight() override;

  bool IsFight() const override;
  float GetTime() const override;

  void SetAutoSkill(bool on) override;
  void SymbolsAdd(const std::string& symbol) override;
  void UseSkill(const std::string& roleId) override;
  void EventCannonClear(const std::string& roleId, CannonEvent event) override;
  void EventShipClear(const std::string& roleId, int index) override;

 private:
  void OnFixedStep() override;

  std::unique_ptr<BattleComposite> composite;
};

}  // namespace velkor
