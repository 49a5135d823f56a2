#pragma once

#include <functional>
#include <string>

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/component.h"

namespace velkor {

class ScrollView;

/// Lets a copy of a list item be dragged onto a `YarlDrop`. Inside a scroll view, a drag along the
/// list scrolls it instead. The copy moves a world unit a pixel, as suits an overlay canvas.
class YarlDrag : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<YarlDrag>& type);

  /// Whether any of them is dragging a copy.
  static bool draging() { return bool(current); }
  bool IsDrag() const { return isDrag; }

  void OnGrab(PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  /// The copy's parent; by default the nearest script panel, else the nearest canvas.
  Ref<Transform> dragItemRoot;
  std::function<void(Ref<SceneObject> copy)> initDragHandler;
  std::function<void(std::string dropName)> callback;
  /// These two hear of every drag, also of one that only scrolls.
  std::function<void()> dragStart;
  std::function<void()> dragEnd;

 private:
  void OnStart() override;
  void OnDisable() override;
  bool RunsAlongList(Vector2 delta) const;
  Ref<Transform> FindCopyRoot() const;
  void StartDrag();
  void End();

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<YarlDrag> current;

  Ref<SceneObject> dragItem;
  Ref<ScrollView> scrollRect;
  bool isDrag = false;
};

/// Where the copy of a `YarlDrag` can be dropped.
class YarlDrop : public Component, public DropHandler, public HoverHandler {
 public:
  static void Describe(TypeBuilder<YarlDrop>& type);

  void OnDrop(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;

  std::string dropName;
  std::function<void()> enterHandler;  ///< Only while a copy is being dragged.
  std::function<void()> exitHandler;
  std::function<void(Ref<SceneObject> dragged)> dropHandler;  ///< Whatever was dragged.
};

}  // namespace velkor
