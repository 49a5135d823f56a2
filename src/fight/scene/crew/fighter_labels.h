#pragma once

#include <optional>

#include "fight/scene/overlays/fight_damage_label.h"

// What the texts that rise from a crew fighter look like.

namespace velkor {

struct FightReportRoleHurt;

/// For a hurt, cure or miss. Where it drifts to is partly left to chance.
FightLabel HurtLabel(const FightReportRoleHurt& hurt);

/// Names the attribute, but not the amount. None for one that the language has no text for.
std::optional<FightLabel> AttributeLabel(const std::string& attr, int value);

}  // namespace velkor
