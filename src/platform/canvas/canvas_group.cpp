/*
 * Limits a group's alpha, and looks upwards from an object for an enabled group that forbids
 * interaction; one is enough.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/core/math.h"

namespace velkor {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::SetAlpha(float newAlpha) {
  alpha = Clamp01(newAlpha);
}

}  // namespace velkor
