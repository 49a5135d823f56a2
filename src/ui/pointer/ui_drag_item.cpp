/*
 * Moves a copy of an object with the pointer and destroys it at the drop or at the end of the
 * drag. `OnStart` has to find the parent rectangle before a drag begins. The static
 * `dragGameObject` lets a drop target destroy the copy without knowing the item, whose later moves
 * then find `ownCopy` empty.
 */
#include "ui/pointer/ui_drag_item.h"

#include "platform/canvas/controls/button.h"
#include "platform/canvas/screen_points.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/scene/rect_transform.h"
#include "ui/pointer/drag_copy.h"

namespace velkor {

void UIDragItem::Describe(TypeBuilder<UIDragItem>& type) {
  type.Base<Component>().Field<&UIDragItem::parentPath>("parentPath", Stored);
}

void UIDragItem::OnStart() {
  const Ref<SceneObject> parent = SceneObject::Find(parentPath);
  if (!parent) throw Error("{}: there is no object \"{}\"", Owner().Path(), parentPath);
  publicCanvas = parent->GetRectTransform();
}

void UIDragItem::OnBeginDrag(const PointerEventData& data) {
  // Clears away a copy that an earlier drag left behind, whichever item made it.
  Destroy(dragGameObject);
  dragGameObject = ownCopy = MakeDragCopy(Owner(), *publicCanvas);
  Destroy(ownCopy->GetComponent<Button>());
  // Puts the copy under the pointer at once instead of at the next move.
  OnDrag(data);
}

void UIDragItem::OnDrag(const PointerEventData& data) {
  if (!ownCopy) return;
  // Without a point on the rectangle the copy stays where it last was.
  const auto point = ScreenPoints::ToLocal(*publicCanvas, data.position, data.pressCamera);
  if (point) ownCopy->GetTransform().SetLocalPosition(Vector3(*point));
}

void UIDragDropAcceptenEvent::Describe(TypeBuilder<UIDragDropAcceptenEvent>& type) {
  type.Base<Component>();
}

void UIDragDropAcceptenEvent::OnDrop(const PointerEventData& data) {
  Destroy(UIDragItem::dragGameObject);
  Log::Info("dropped {}", data.dragged ? data.dragged->name : "nothing");
  Log::Info("OnDrop--->{}", Owner().name);
  Log::Info("at {}, {}", data.position.x, data.position.y);
}

void UIEmptyDrag::Describe(TypeBuilder<UIEmptyDrag>& type) {
  type.Base<Component>();
}

}  // namespace velkor
