/*
 * Declares the registration of the network component types with a `TypeRegistry`.
 */
#pragma once

#include "platform/core/describe.h"

namespace velkor {

void RegisterNetTypes(TypeRegistry& registry);

}  // namespace velkor
