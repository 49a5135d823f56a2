/*
 * Turns the player's actions into messages for the room and passes queued reports on. The actions
 * go through Send, which puts `mainPlayerId` first, so the owner has to set that id before the
 * first action. Reports wait in `_listReport` between AddReport and the next GetReport.
 */
#include "fight/engine/duel/fight_pvp_composite.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {

void FightPvpComposite::AddPlayer(std::shared_ptr<FightCompositeRole> v, bool /*isMain*/) {
  dicPlayer.Add(std::move(v));
}

void FightPvpComposite::AddReport(std::shared_ptr<FightReport> report) {
  _listReport.push_back(std::move(report));
}

void FightPvpComposite::AddReport(const std::vector<std::string>& msg) {
  // The test for emptiness has to come first, since front() on an empty vector is undefined.
  if (msg.empty() || !ParseInt(msg.front())) {
    throw Error("the room message \"{}\" has no code", Join(msg, "|"));
  }
}

void FightPvpComposite::GetReport(float /*deltaTime*/, FightReports& listReport) {
  MoveReports(_listReport, listReport);
}

void FightPvpComposite::StartFight() {
  Send(DuelAction::StartFight, {"0"});
}

void FightPvpComposite::UseCard(const std::string& skillId) {
  Send(DuelAction::UseCard, {skillId});
}

void FightPvpComposite::WeaponBallClick(int id) {
  Send(DuelAction::WeaponBallClick, {std::to_string(id), "0"});
}

void FightPvpComposite::WeaponRepairClick(int pos) {
  Send(DuelAction::WeaponRepairClick, {std::to_string(pos)});
}

void FightPvpComposite::TouchDownDisaster(const std::string& type, int pos) {
  Send(DuelAction::TouchDownDisaster, {type, std::to_string(pos)});
}

void FightPvpComposite::TouchUpDisaster(const std::string& type, int pos) {
  Send(DuelAction::TouchUpDisaster, {type, std::to_string(pos)});
}

void FightPvpComposite::DisasterRelief(const std::string& type, int pos) {
  Send(DuelAction::DisasterRelief, {type, std::to_string(pos)});
}

void FightPvpComposite::Send(DuelAction action, std::initializer_list<std::string> fields) const {
  std::vector<std::string> message{mainPlayerId};
  message.insert(message.end(), fields);
  // `send` must hold a callable by now; an empty std::function throws std::bad_function_call.
  send(action, message);
}

}  // namespace velkor
