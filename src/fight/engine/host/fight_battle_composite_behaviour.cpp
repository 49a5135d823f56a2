/*
 * Runs a live fight by passing the player's commands to the battle it owns. `InitFight` creates
 * the battle, and until then commands do nothing and the clock reads 0. Each fixed step advances
 * the battle and collects its reports in the `listReport` of the base class, whose `OnFrame`
 * delivers them.
 */
#include "fight/engine/host/fight_battle_composite_behaviour.h"

#include "fight/engine/battle_composite.h"
#include "fight/engine/fight_store.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace velkor {

// Defined here, where `BattleComposite` is complete. The header only declares that type, and the
// `unique_ptr` needs the full one to destroy it.
FightBattleCompositeBehaviour::FightBattleCompositeBehaviour() = default;
FightBattleCompositeBehaviour::~FightBattleCompositeBehaviour() = default;

void FightBattleCompositeBehaviour::InitFight(FightTypeCode fightType, const FightData& fightData) {
  // The new battle is built before anything is replaced, so a throw keeps both the old battle and
  // the old user id. It uses the world's `FightStore`, so `LoadFightTables` has to run first.
  composite = std::make_unique<BattleComposite>(fightType, fightData, World::Get<FightStore>());
  FightCompositeBehaviour::InitFight(fightType, fightData);
}

void FightBattleCompositeBehaviour::PrepareFight() {
  if (composite) composite->PrepareFight();
}

void FightBattleCompositeBehaviour::StartBattle() {
  if (composite) composite->StartBattle();
}

void FightBattleCompositeBehaviour::PauseFight() {
  // Only the flag changes. `OnFixedStep` goes on calling `Update` and collecting reports during a
  // pause.
  if (composite) composite->isFight = false;
}

void FightBattleCompositeBehaviour::PlayFight() {
  if (composite) composite->isFight = true;
}

bool FightBattleCompositeBehaviour::IsFight() const {
  return composite && composite->isFight;
}

float FightBattleCompositeBehaviour::GetTime() const {
  return composite ? composite->Time() : 0;
}

void FightBattleCompositeBehaviour::SetAutoSkill(bool on) {
  if (composite) composite->SetAutoSkill(on);
}

void FightBattleCompositeBehaviour::SymbolsAdd(const std::string& symbol) {
  if (composite) composite->symbols.insert(symbol);
}

void FightBattleCompositeBehaviour::UseSkill(const std::string& roleId) {
  if (composite) composite->UseSkill(roleId);
}

void FightBattleCompositeBehaviour::EventCannonClear(const std::string& roleId, CannonEvent event) {
  if (composite) composite->EventCannonClear(roleId, event);
}

void FightBattleCompositeBehaviour::EventShipClear(const std::string& roleId, int index) {
  if (composite) composite->EventShipClear(roleId, index);
}

void FightBattleCompositeBehaviour::OnFixedStep() {
  if (!composite) return;
  // Updating first lets the reports of this step go out with the next frame instead of waiting for
  // another step.
  composite->Update(Time::kFixedStep);
  composite->GetReport(listReport);
}

}  // namespace velkor
