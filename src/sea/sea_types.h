#pragma once

namespace velkor {

class TypeRegistry;

/// The ships, floating objects and places.
void RegisterSeaEntityTypes(TypeRegistry& registry);
/// The map, its camera, routes, fog, overlays and room, and the world maps.
void RegisterSeaMapTypes(TypeRegistry& registry);

}  // namespace velkor
