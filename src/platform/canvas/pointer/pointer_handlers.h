#pragma once

#include "platform/core/vector.h"
#include "platform/scene/scene_object.h"

// A component takes pointer events by implementing some of the interfaces below. An event goes to
// the nearest object, from the graphic under the pointer upwards, that has a running component for
// it, and there to all such components.

namespace velkor {

class Camera;

enum class PointerEventType {
  Down,
  Up,
  Click,
  Enter,
  Exit,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll
};
void Describe(TypeBuilder<PointerEventType>& type);

/// One finger, or the mouse. Positions are screen pixels from the lower left.
struct PointerEventData {
  static void Describe(TypeBuilder<PointerEventData>& type);

  int finger = 0;
  Vector2 position;
  Vector2 delta;  ///< Since the previous frame; in a drag's first frame, since the press.
  Vector2 pressPosition;
  Vector2 scrollDelta;  ///< Canvas units; y is positive for a wheel turned away from the player.
  float dragThreshold = 10;  ///< Pixels from the press at which a drag begins.

  Ref<SceneObject> target;   ///< What is under it now.
  Ref<SceneObject> dragged;  ///< What takes its drag.
  Ref<Camera> pressCamera;   ///< Of the canvas that was pressed; none for an overlay.
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEventData&) {}
  /// Wherever the pointer is by then, or as soon as another object begins to be dragged.
  virtual void OnPointerUp(const PointerEventData&) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// Pressed and released on the object, with no drag between.
  virtual void OnPointerClick(const PointerEventData&) = 0;

 protected:
  ~ClickHandler() = default;
};

/// These two go to every object from the graphic upwards, not just to the nearest.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  /// At the press, which may or may not become a drag. It may change the threshold.
  virtual void OnGrab(PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  /// In every frame in which the pointer moves, the first included.
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  /// A drag ends over the object. Comes before the dragged object's `OnEndDrag`.
  virtual void OnDrop(const PointerEventData&) = 0;

 protected:
  ~DropHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEventData&) = 0;

 protected:
  ~ScrollHandler() = default;
};

/// The nearest object at or above `start` that takes events of this kind. Those that make up one
/// interface count as one kind.
Ref<SceneObject> FindPointerHandler(Ref<SceneObject> start, PointerEventType type);
/// Delivers an event to the components of one object; also the way to forward one.
void SendPointerEvent(Ref<SceneObject> object, PointerEventType type, const PointerEventData& data);

}  // namespace velkor
