/*
 * Dresses an existing figure in the skeleton data and material of a template's own skeleton, after
 * giving its animator the controller of the same name.
 */
#include "fight/scene/crew_model.h"

#include "fight/scene/fight_bundles.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"

namespace velkor {

bool WearCrewModel(SkeletonAnimation& figure, Animator& animator, Ref<SceneObject> model,
                   const std::string& name) {
  const Ref<SkeletonAnimation> look = model ? model->GetComponent<SkeletonAnimation>() : nullptr;
  if (!look) return false;
  animator.SetController(LoadTools::LoadRoleAnimator(FightBundle::kCrew, name));
  figure.skeletonData = look->skeletonData;
  figure.SetMaterial(look->SharedMaterial());
  // Builds the skeleton from the data set above, so it has to come last.
  figure.Initialize();
  return true;
}

}  // namespace velkor
