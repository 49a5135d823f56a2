#pragma once

#include <string>
#include <vector>

#include "fight/engine/duel/fight_pvp_composite.h"

namespace velkor {

/// Sends a refereed duel's action to the room server under its code: what a `FightPvpComposite` is
/// made with. The message is lost while the room's connection is not open.
void SendToRoom(DuelAction action, const std::vector<std::string>& fields);

}  // namespace velkor
