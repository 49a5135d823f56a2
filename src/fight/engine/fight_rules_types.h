#pragma once

namespace velkor {

class TypeRegistry;

/// Makes the fight reports known to Lua.
void RegisterFightRulesTypes(TypeRegistry& registry);

}  // namespace velkor
