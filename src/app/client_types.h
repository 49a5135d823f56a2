#pragma once

#include "platform/core/describe.h"

namespace velkor {

/// Every type that the client's templates and scripts can name.
void RegisterClientTypes(TypeRegistry& registry);

}  // namespace velkor
