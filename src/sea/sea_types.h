#pragma once

namespace velkor {

class TypeRegistry;

/// The ships, floating objects and places; the map, its camera, routes, fog, overlays and room,
/// and the world maps.
void RegisterSeaTypes(TypeRegistry& registry);

}  // namespace velkor
