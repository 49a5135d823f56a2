#pragma once

#include <string>

#include "platform/core/vector.h"
#include "platform/scene/scene_object.h"

// What ships and cannons put into the scene. Each gives none when its template is missing.

namespace velkor {

class Material;
class Renderer;

inline constexpr const char* kMuzzleFlash = "WeaponFire";
/// The layer of what the fight camera shows of a ship.
inline constexpr const char* kFightLayer = "Fight";

/// A template of the bundle "FightItems", at its parent's origin or at a world position.
Ref<SceneObject> LoadFightItem(const std::string& name, SceneObject& parent);
Ref<SceneObject> LoadFightItem(const std::string& name, SceneObject& parent, Vector3 position);

/// Gives a gun's mesh one more material: a red wash, clear to begin with.
Ref<Material> AddRedWash(Renderer& gun);

}  // namespace velkor
