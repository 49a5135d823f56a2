#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace velkor {

class Animator;
class SkeletonAnimation;

/// Gives a figure the look and the controller of `model`, the template `name` of the bundle
/// "RoleNpc". False, with no change, when that is none or has no skeleton.
bool WearCrewModel(SkeletonAnimation& figure, Animator& animator, Ref<SceneObject> model,
                   const std::string& name);

}  // namespace velkor
