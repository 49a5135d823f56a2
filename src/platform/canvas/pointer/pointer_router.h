#pragma once

#include <map>
#include <vector>

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/world.h"

namespace velkor {

class Control;
struct Touch;

/// Turns touches, the mouse and the wheel into the pointer events of the canvases.
class PointerRouter final : public FrameService {
 public:
  static void Describe(TypeBuilder<PointerRouter>& type);

  PointerRouter();

  /// The object of the control that was pressed last; none after a press on anything else.
  static Ref<SceneObject> Selected();
  static void Select(Ref<Control> control);

  /// Whether this finger's latest touch began on a graphic, even one that has gone since.
  bool BeganOnCanvas(int finger) const;
  /// Whether the wheel was turned over a graphic in this frame.
  bool TookWheel() const { return tookWheel; }

  void OnPhase(Phase phase) override;

 private:
  struct Pointer {
    PointerEventData data;
    std::vector<Ref<SceneObject>> entered;  ///< From the target upwards.
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    bool isDragging = false;
    bool beganOnCanvas = false;
  };

  void Follow(const Touch& touch);
  void TurnWheel();
  static void MoveTo(Pointer& pointer, Vector2 position);
  static void Hover(Pointer& pointer, Ref<SceneObject> target);
  static void Press(Pointer& pointer);
  static void Drag(Pointer& pointer);
  static void Release(Pointer& pointer);

  std::map<int, Pointer> pointers;  ///< By finger; the hovering mouse is finger 0.
  Ref<Control> selected;
  bool tookWheel = false;
};

}  // namespace velkor
