#pragma once

namespace velkor {

class TypeRegistry;

/// The buff record that scripts can make.
void RegisterDuelRulesTypes(TypeRegistry& registry);

}  // namespace velkor
