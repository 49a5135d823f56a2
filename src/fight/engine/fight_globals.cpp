/*
 * Hands out one FightGlobals object, built on the first call.
 */
#include "fight/engine/fight_globals.h"

namespace velkor {

FightGlobals& FightGlobals::Get() {
  static FightGlobals globals;
  return globals;
}

}  // namespace velkor
