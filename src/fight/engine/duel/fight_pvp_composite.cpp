#include "fight/engine/duel/fight_pvp_composite.h"

#include "net/socket_helper.h"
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
  if (msg.empty() || !ParseInt(msg.front())) {
    throw Error("the room message \"{}\" has no code", Join(msg, "|"));
  }
}

void FightPvpComposite::GetReport(float /*deltaTime*/, FightReports& listReport) {
  MoveReports(_listReport, listReport);
}

void FightPvpComposite::StartFight() {
  Send(PvpMsg::StartFight, {"0"});
}

void FightPvpComposite::UseCard(const std::string& skillId) {
  Send(PvpMsg::UseCard, {skillId});
}

// The two clicks go under codes with other names: that is how the server expects them.
void FightPvpComposite::WeaponBallClick(int id) {
  Send(PvpMsg::Disaster, {std::to_string(id), "0"});
}

void FightPvpComposite::WeaponRepairClick(int pos) {
  Send(PvpMsg::TouchUpDisaster, {std::to_string(pos)});
}

void FightPvpComposite::TouchDownDisaster(const std::string& type, int pos) {
  Send(PvpMsg::TouchDownDisaster, {type, std::to_string(pos)});
}

void FightPvpComposite::TouchUpDisaster(const std::string& type, int pos) {
  Send(PvpMsg::TouchUpDisaster, {type, std::to_string(pos)});
}

void FightPvpComposite::DisasterRelief(const std::string& type, int pos) {
  Send(PvpMsg::DisasterRelief, {type, std::to_string(pos)});
}

void FightPvpComposite::Send(PvpMsg code, std::initializer_list<std::string> fields) const {
  std::string value = mainPlayerId;
  for (const std::string& field : fields) {
    value += kPvpFieldSeparator + field;
  }
  SocketHelper::SendMsg(code, value);
}

}  // namespace velkor
