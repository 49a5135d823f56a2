/*
 * Declares the one call that registers the frame layer's types.
 */
#pragma once

#include "platform/core/describe.h"

namespace velkor {

void RegisterFrameTypes(TypeRegistry& registry);

}  // namespace velkor
