/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

#include "platform/core/describe.h"

namespace velkor {

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace velkor
