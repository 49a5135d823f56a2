/*
 * Decides at the start of a drag whether it scrolls the surrounding list or carries a copy of the
 * item, and holds to that choice through `isDrag`. A scrolling drag is handed on to the scroll
 * view step by step; a copying one goes through `StartDrag` and `End`. A drop target reads
 * `isDrag` to tell the two apart, and its hover handler asks the static `current`.
 */
#include "ui/pointer/yarl_drag.h"

#include "frame/lua/lua_components.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/scroll_view.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "ui/call_if_set.h"
#include "ui/pointer/drag_copy.h"

namespace velkor {

void YarlDrag::Describe(TypeBuilder<YarlDrag>& type) {
  type.Base<Component>()
      .Field<&YarlDrag::dragItemRoot>("dragItemRoot", Stored)
      .Field<&YarlDrag::initDragHandler>("initDragHandler", Scripted)
      .Field<&YarlDrag::callback>("callback", Scripted)
      .Field<&YarlDrag::dragStart>("dragStart", Scripted)
      .Field<&YarlDrag::dragEnd>("dragEnd", Scripted);
}

void YarlDrag::OnGrab(PointerEventData& data) {
  // The scroll view gets the grab too, as it is not yet known whether the drag will scroll it.
  if (scrollRect) scrollRect->OnGrab(data);
}

void YarlDrag::OnBeginDrag(const PointerEventData& data) {
  if (!scrollRect) {
    CallIfSet(dragStart);
    // Comes after the handler, so if that disabled the item, the `IsRunning` check keeps a copy
    // from being made.
    StartDrag();
    return;
  }
  if (RunsAlongList(data.delta)) {
    scrollRect->OnBeginDrag(data);
  } else {
    StartDrag();
  }
  CallIfSet(dragStart);
}

void YarlDrag::OnDrag(const PointerEventData& data) {
  if (!isDrag) {
    if (scrollRect) scrollRect->OnDrag(data);
  } else if (dragItem) {
    Transform& copy = dragItem->GetTransform();
    // Adding the movement, rather than jumping to the pointer, keeps the copy's offset from it.
    copy.SetPosition(copy.Position() + Vector3(data.delta));
  }
}

void YarlDrag::OnEndDrag(const PointerEventData& data) {
  if (!isDrag && scrollRect) scrollRect->OnEndDrag(data);
  End();
}

void YarlDrag::OnStart() {
  scrollRect = GetComponentInParent<ScrollView>();
}

void YarlDrag::OnDisable() {
  if (isDrag) End();
}

// Needs a `scrollRect`. A delta of (6, -2) runs along a horizontal list, but makes a copy in a
// list that is only vertical. An exact diagonal such as (3, 3) counts as neither direction and so
// makes a copy.
bool YarlDrag::RunsAlongList(Vector2 delta) const {
  const float across = std::abs(delta.x);
  const float up = std::abs(delta.y);
  return (across > up && scrollRect->horizontal) || (up > across && scrollRect->vertical);
}

Ref<Transform> YarlDrag::FindCopyRoot() const {
  Ref<Component> holder = GetComponentInParent<LuaUIComponent>();
  if (!holder) holder = GetComponentInParent<Canvas>();
  return holder ? &holder->GetTransform() : nullptr;
}

void YarlDrag::StartDrag() {
  if (isDrag || !IsRunning()) return;
  isDrag = true;
  // The root that is found is kept for later drags, until its object is gone.
  if (!dragItemRoot) dragItemRoot = FindCopyRoot();
  dragItem = MakeDragCopy(Owner(), dragItemRoot);
  dragItem->GetTransform().SetLocalScale(kOne);
  CallIfSet(initDragHandler, dragItem);
  // The handler may have disabled the item and so ended the drag already; claiming `current` then
  // would leave `draging()` true with no copy.
  if (isDrag) current = *this;
}

void YarlDrag::End() {
  // Cleared before the handler runs, so that a handler which disables the item does not end the
  // drag a second time through `OnDisable`. The copy still exists while the handler runs.
  isDrag = false;
  CallIfSet(dragEnd);
  Destroy(std::exchange(dragItem, nullptr));
  current = nullptr;
}

void YarlDrop::Describe(TypeBuilder<YarlDrop>& type) {
  type.Base<Component>()
      .Field<&YarlDrop::dropName>("dropName", Stored | Scripted)
      .Field<&YarlDrop::enterHandler>("enterHandler", Scripted)
      .Field<&YarlDrop::exitHandler>("exitHandler", Scripted)
      .Method<&YarlDrop::OnPointerEnter>("OnPointerEnter", Scripted)
      .Method<&YarlDrop::OnPointerExit>("OnPointerExit", Scripted);
}

void YarlDrop::OnDrop(const PointerEventData& data) {
  if (!data.dragged) return;
  const Ref<YarlDrag> drag = data.dragged->GetComponent<YarlDrag>();
  // Relies on the drop arriving before the drag's end, since `End` clears the flag. A drag that
  // only scrolled skips `callback` but still reaches `dropHandler`.
  if (drag && drag->IsDrag()) CallIfSet(drag->callback, dropName);
  CallIfSet(dropHandler, data.dragged);
}

void YarlDrop::OnPointerEnter(const PointerEventData&) {
  if (YarlDrag::draging()) CallIfSet(enterHandler);
}

void YarlDrop::OnPointerExit(const PointerEventData&) {
  CallIfSet(exitHandler);
}

}  // namespace velkor
