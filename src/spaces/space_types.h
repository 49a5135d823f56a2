/*
 * Declares the call that enters the spaces' component types in a registry.
 */
#pragma once

namespace velkor {

class TypeRegistry;

void RegisterSpaceTypes(TypeRegistry& registry);

}  // namespace velkor
