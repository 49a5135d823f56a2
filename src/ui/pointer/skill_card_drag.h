#pragma once

#include <functional>

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/component.h"

namespace velkor {

/// Lets a copy of a card be dragged out of its hand, one card at a time. The copy goes under the
/// card's grandparent, on an overlay canvas.
class SkillCardDrag : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<SkillCardDrag>& type);

  /// A drag that begins while a card is being dragged is ignored to its end.
  void OnBeginDrag(const PointerEventData&) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData&) override;

  std::function<void()> dragStartHandler;
  std::function<void()> dragHandler;
  /// Gets the copy's anchored position, and how far that is from where it began.
  std::function<void(Vector2 position, Vector2 displacement)> dragEndHandler;

 private:
  void OnDisable() override { Release(); }
  void Release();

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<SkillCardDrag> current;

  Ref<RectTransform> dragItem;
  Vector2 startPosition;
};

}  // namespace velkor
