#pragma once

#include "fight/engine/data/static_data.h"
#include "fight/engine/fight_globals.h"

namespace velkor {

/// What battles read and carry over that is none of their own: the tables, and what goes on from
/// one fight to the next. Whoever runs fights keeps it for as long as their battles: the game in a
/// service of its world, a test or a tool of its own.
struct FightStore {
  StaticData tables;
  FightGlobals globals;
};

}  // namespace velkor
