#pragma once

namespace velkor {

class TypeRegistry;

/// The actors of the ship duel, and the record of its rules that scripts can make.
void RegisterDuelSceneTypes(TypeRegistry& registry);

}  // namespace velkor
