/*
 * Offers the single call that adds the canvas types to a registry.
 */
#pragma once

namespace velkor {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& registry);

}  // namespace velkor
