#pragma once

namespace velkor {

class TypeRegistry;

/// The ships, floating objects and places.
void RegisterSeaEntityTypes(TypeRegistry& registry);

}  // namespace velkor
