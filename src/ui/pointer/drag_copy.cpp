#include "ui/pointer/drag_copy.h"

#include "platform/canvas/canvas_group.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

Ref<SceneObject> MakeDragCopy(const SceneObject& item, Ref<Transform> parent) {
  const Ref<SceneObject> copy = Instantiate(item, parent);
  Transform& transform = copy->GetTransform();
  // One that is stretched would otherwise take its size from the new parent.
  if (RectTransform* rect = transform.AsRect()) rect->SetSize(item.GetRectTransform().Size());
  transform.SetPosition(item.GetTransform().Position());

  const Ref<CanvasGroup> group = copy->GetOrAddComponent<CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  return copy;
}

}  // namespace velkor
