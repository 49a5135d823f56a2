#pragma once

#include "platform/scene/scene_object.h"

namespace velkor {

/// A copy of `item` to follow the pointer: under `parent`, where the item is, and out of the
/// pointer's way so that the targets beneath it are hit.
Ref<SceneObject> MakeDragCopy(const SceneObject& item, Ref<Transform> parent);

}  // namespace velkor
