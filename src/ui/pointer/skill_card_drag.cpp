/*
 * Drags a copy of a card with the pointer while the card itself stays put. Beginning makes the
 * copy and claims the static `current`; moving and ending act only on a `dragItem`, so a drag
 * whose beginning was refused does nothing. Ending and disabling both finish in `Release`.
 */
#include "ui/pointer/skill_card_drag.h"

#include "platform/core/type_builder.h"
#include "platform/scene/rect_transform.h"
#include "ui/call_if_set.h"
#include "ui/pointer/drag_copy.h"

namespace velkor {

void SkillCardDrag::Describe(TypeBuilder<SkillCardDrag>& type) {
  type.Base<Component>()
      .Field<&SkillCardDrag::dragStartHandler>("dragStartHandler", Scripted)
      .Field<&SkillCardDrag::dragHandler>("dragHandler", Scripted)
      .Field<&SkillCardDrag::dragEndHandler>("dragEndHandler", Scripted)
      .Method<&SkillCardDrag::OnBeginDrag>("OnBeginDrag", Scripted)
      .Method<&SkillCardDrag::OnDrag>("OnDrag", Scripted)
      .Method<&SkillCardDrag::OnEndDrag>("OnEndDrag", Scripted);
}

void SkillCardDrag::OnBeginDrag(const PointerEventData&) {
  if (current) return;
  dragItem = MakeDragCopy(Owner(), GetTransform().Parent()->Parent())->GetRectTransform();
  startPosition = dragItem->AnchoredPosition();
  current = *this;
  CallIfSet(dragStartHandler);
}

void SkillCardDrag::OnDrag(const PointerEventData& data) {
  if (!dragItem) return;
  dragItem->SetPosition(Vector3(data.position));
  CallIfSet(dragHandler);
}

void SkillCardDrag::OnEndDrag(const PointerEventData&) {
  if (dragItem) {
    // Read before `Release` destroys the copy. One that began at (100, 40) and ends at (130, 90)
    // reports a displacement of (30, 50).
    const Vector2 position = dragItem->AnchoredPosition();
    CallIfSet(dragEndHandler, position, position - startPosition);
  }
  Release();
}

void SkillCardDrag::Release() {
  if (dragItem) Destroy(dragItem->Owner());
  dragItem = nullptr;
  // A card disabled during another card's drag must leave that card's claim alone, or a second
  // drag could begin.
  if (current.Get() == this) current = nullptr;
}

}  // namespace velkor
