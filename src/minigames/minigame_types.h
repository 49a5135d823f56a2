/*
 * Declares the one call that registers the minigames' component types.
 */
#pragma once

namespace velkor {

class TypeRegistry;

void RegisterMinigameTypes(TypeRegistry& registry);

}  // namespace velkor
