#pragma once

#include <optional>

#include "platform/canvas/layout/layout.h"
#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/core/event.h"
#include "platform/scene/bound_call.h"

namespace velkor {

/// What happens at the content's edges.
enum class ScrollMovement {
  Elastic,  ///< It can be pulled past them, and springs back.
  Clamped,
  Unrestricted,
};
void Describe(TypeBuilder<ScrollMovement>& type);

/// Moves `content` behind a viewport by drag, inertia and wheel. Hiding what sticks out is left to
/// a `Mask`. A subclass that overrides a hook calls this class's version too.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  static void Describe(TypeBuilder<ScrollView>& type);

  /// How far it is scrolled: (0, 0) shows the content's lower left, (1, 1) its upper right.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 shares);
  void StopMovement() { velocity = {}; }

  void OnGrab(PointerEventData&) override { StopMovement(); }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  /// Moves the content by (x, -y) of the scroll delta times the sensitivity, but not past its
  /// edges.
  void OnScroll(const PointerEventData& data) override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< By default, its own rectangle.
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1f;  ///< About the seconds that springing back takes.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The share of the speed that is left after a second.
  float scrollSensitivity = 1;
  Vector2 velocity;  ///< Canvas units a second.

  /// Both are given the normalised position, at most once a frame.
  std::vector<BoundCall> calls;
  Event<Vector2> onValueChanged;

 protected:
  /// Every move that the view makes passes here. It keeps to the axes that are switched on.
  virtual void SetContentAnchoredPosition(Vector2 position);

  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct Grip {
    int finger;
    Vector2 pointer;  ///< In the viewport's space.
    Vector2 contentPosition;
  };

  RectTransform& View() const;
  bool ScrollsAlong(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
  Rect Range() const;
  Vector2 Overshoot(Vector2 position) const;
  void Coast(float seconds);

  std::optional<Grip> grip;
  Vector2 lastPosition;
};

}  // namespace velkor
