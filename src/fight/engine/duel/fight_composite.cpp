/*
 * Steps a duel's roles and passes input on to the main role. AddPlayer links each role to the
 * duel, StartFight resets the clock and prepares the roles, and each GetReport call then advances
 * the clock and gathers their reports.
 */
#include "fight/engine/duel/fight_composite.h"

#include "platform/core/error.h"

namespace velkor {

FightComposite::~FightComposite() {
  // Roles are shared and may outlive the duel, so their back pointer is cleared; one that now
  // points to another duel is left alone.
  for (const auto& role : dicPlayer) {
    if (role->fightComposite == this) role->fightComposite = nullptr;
  }
}

void FightComposite::AddPlayer(std::shared_ptr<FightCompositeRole> v) {
  FightCompositeRole& role = dicPlayer.Add(std::move(v));
  // Add throws for a refused role, so only an accepted one is linked. Its dynamic type decides
  // which id it sets, and a later role of the same kind replaces that id.
  role.fightComposite = this;
  (dynamic_cast<FightCompositePlayer*>(&role) ? mainPlayerId : enemyPlayerId) = role.id;
}

void FightComposite::StartFight() {
  _time = 0;
  for (const auto& role : dicPlayer) {
    // The update comes first so that the saved base holds current attributes.
    role->UpdateAttribute();
    role->SaveAttributeAsBase();
    role->StartFight();
  }
}

void FightComposite::GetReport(float deltaTime, FightReports& listReport) {
  _time += deltaTime;
  for (const auto& role : dicPlayer) {
    // The first role without hull points ends the step, so roles added after it do not act, while
    // those before it already have.
    if (role->hp <= 0) break;
    role->GetReport(_time, _listReport);
  }
  MoveReports(_listReport, listReport);
}

FightCompositePlayer* FightComposite::GetPlayer() const {
  // Casting a pointer gives null for a main role of another kind, where casting the reference
  // would throw.
  return dynamic_cast<FightCompositePlayer*>(&GetMain());
}

void FightComposite::UseCard(const std::string& skillId) {
  if (auto* player = GetPlayer()) player->UseCard(skillId);
}

void FightComposite::WeaponBallClick(int id) {
  if (auto* player = GetPlayer()) player->WeaponBallClick(id);
}

void FightComposite::WeaponRepairClick(int pos) {
  if (auto* player = GetPlayer()) player->WeaponRepairClick(pos);
}

void FightComposite::DisasterRelief(const std::string& type, int pos) {
  // This reaches a main role of either kind, and passes the duel's own clock.
  GetMain().DisasterRelief(_time, type, pos);
}

void FightComposite::TouchDownDisaster(const std::string& type, int pos) {
  if (auto* player = GetPlayer()) player->TouchDownDisaster(type, pos);
}

void FightComposite::TouchUpDisaster(const std::string& type, int pos) {
  if (auto* player = GetPlayer()) player->TouchUpDisaster(type, pos);
}

void FightComposite::SetAutoFight(bool on) {
  auto* player = GetPlayer();
  if (!player) throw Error("the main role \"{}\" is not a player's", mainPlayerId);
  player->SetAutoFight(on);
}

void FightComposite::AddDanger(const std::string& playerId, const std::string& type, int pos,
                               float startTime, float endTime) {
  GetRole(playerId).AddDanger(type, pos, startTime, endTime);
}

}  // namespace velkor
