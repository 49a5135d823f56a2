#pragma once

namespace velkor {

/// Seconds on the clock of the sea map's room: what a `FightPvpComposite` is made with. Throws
/// while there is no sea scene.
float RoomClock();

}  // namespace velkor
