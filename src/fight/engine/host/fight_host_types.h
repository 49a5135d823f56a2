#pragma once

#include "platform/core/describe.h"

namespace velkor {

/// The hosts and the reports that they deliver.
void RegisterFightHostTypes(TypeRegistry& registry);

}  // namespace velkor
