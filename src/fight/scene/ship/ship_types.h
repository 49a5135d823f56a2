#pragma once

namespace velkor {

class TypeRegistry;

/// The ships, cannons, deck sailors and alerts of a ship battle.
void RegisterFightShipTypes(TypeRegistry& registry);

}  // namespace velkor
