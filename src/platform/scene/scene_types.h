/*
 * Declares the single call that adds the scene's described types to a TypeRegistry.
 */
#pragma once

#include "platform/core/describe.h"

namespace velkor {

void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace velkor
