#pragma once

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/data/fight_data.h"

namespace velkor {

/// Throws, naming the field, unless a battle of that type can be built from `data`.
void CheckFightData(const FightData& data, FightTypeCode fightType);

}  // namespace velkor
