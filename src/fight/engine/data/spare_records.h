#pragma once

#include "fight/engine/hex/hex.h"

// Records of the fight model that carry no rule. Nothing creates them.

namespace velkor {

struct FightRoleMoveBase {
  Hex position;
};

struct FigthtEffectActionRoleDie {};

struct FightEffectContent {};

}  // namespace velkor
