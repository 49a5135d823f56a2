#pragma once

#include <string>

#include "platform/scene/transform.h"

// Making the sea's objects from their templates.

namespace velkor {

namespace SeaBundles {

inline constexpr const char* kSea = "Sea";
inline constexpr const char* kMap = "BattleMap";
inline constexpr const char* kFloating = "BattleMapFloat";
inline constexpr const char* kShipModels = "ShipModel";
inline constexpr const char* kLabels = "SeaUI";

}  // namespace SeaBundles

/// A copy of a template, under `parent` or at the top. A missing one is logged and gives none.
Ref<SceneObject> LoadUnder(const std::string& bundle, const std::string& name,
                           Ref<Transform> parent = nullptr);
/// The same at a world position.
Ref<SceneObject> LoadAt(const std::string& bundle, const std::string& name, Ref<Transform> parent,
                        Vector3 position);
/// The same, but it throws for a missing template.
SceneObject& LoadRequired(const std::string& bundle, const std::string& name,
                          Ref<Transform> parent = nullptr);

/// The body, with its alert ring, that every ship but the player's is built on.
SceneObject& LoadShipBody(Ref<Transform> parent = nullptr);

}  // namespace velkor
