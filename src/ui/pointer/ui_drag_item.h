#pragma once

#include <string>

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/component.h"

namespace velkor {

/// The plainest drag: a copy of the item follows the pointer until it is let go.
class UIDragItem : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<UIDragItem>& type);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData&) override { Destroy(dragGameObject); }

  /// The copy.
  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<SceneObject> dragGameObject;

  std::string parentPath = "Canvas";  ///< Of the rectangle that the copy goes under.

 private:
  void OnStart() override;
  void OnDisable() override { Destroy(ownCopy); }

  Ref<RectTransform> publicCanvas;
  Ref<SceneObject> ownCopy;
};

/// Takes the drop of a `UIDragItem`, and logs it.
class UIDragDropAcceptenEvent : public Component, public DropHandler {
 public:
  static void Describe(TypeBuilder<UIDragDropAcceptenEvent>& type);

  void OnDrop(const PointerEventData& data) override;
};

/// Takes drags, so that no scroll view behind it moves.
class UIEmptyDrag : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<UIEmptyDrag>& type);
};

}  // namespace velkor
