/*
 * Declares the call that adds the rendering types to a registry.
 */
#pragma once

#include "platform/core/describe.h"

namespace velkor {

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace velkor
