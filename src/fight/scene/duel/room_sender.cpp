#include "fight/scene/duel/room_sender.h"

#include "net/socket_helper.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

// The two clicks go under codes with other names: that is how the server expects them.
PvpMsg CodeOf(DuelAction action) {
  switch (action) {
    case DuelAction::StartFight:
      return PvpMsg::StartFight;
    case DuelAction::UseCard:
      return PvpMsg::UseCard;
    case DuelAction::WeaponBallClick:
      return PvpMsg::Disaster;
    case DuelAction::WeaponRepairClick:
    case DuelAction::TouchUpDisaster:
      return PvpMsg::TouchUpDisaster;
    case DuelAction::TouchDownDisaster:
      return PvpMsg::TouchDownDisaster;
    case DuelAction::DisasterRelief:
      return PvpMsg::DisasterRelief;
  }
  throw Error("no room code for the duel action {}", static_cast<int>(action));
}

}  // namespace

void SendToRoom(DuelAction action, const std::vector<std::string>& fields) {
  SocketHelper::SendMsg(CodeOf(action), Join(fields, std::string(1, kPvpFieldSeparator)));
}

}  // namespace velkor
