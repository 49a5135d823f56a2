/*
 * Declares the call that enters the UI's types into a registry.
 */
#pragma once

#include "platform/core/describe.h"

namespace velkor {

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace velkor
