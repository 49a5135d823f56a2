#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/scene_object.h"

namespace velkor {

/// Drawn in the order x, y, z.
Vector3 RandomPointIn(const Bounds& box);

/// Raises a script event.
void SendSpaceEvent(const std::string& type, const std::string& name);

/// The model of the player's ship under `holder`. Logs and gives none when it cannot be loaded.
Ref<SceneObject> LoadShipModel(const std::string& moudule, const std::string& name,
                               SceneObject& holder);

}  // namespace velkor
