#pragma once

#include "platform/core/describe.h"

namespace velkor {

/// The fight scene, its actors, and what they show.
void RegisterFightSceneTypes(TypeRegistry& registry);

}  // namespace velkor
