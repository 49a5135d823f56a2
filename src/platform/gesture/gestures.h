#pragma once

#include <map>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/vector.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace velkor {

class Camera;
class TypeRegistry;
struct Touch;

/// Positions and lengths are screen pixels.
struct Gesture {
  static void Describe(TypeBuilder<Gesture>& type);

  int finger = 0;
  Vector2 position;
  Vector2 delta;  ///< Since the previous event; at a drag's start and first step, since the press.
  float pinchDelta = 0;     ///< How much the fingers closed or parted; never negative.
  Ref<SceneObject> picked;  ///< What was under the finger when it came down.
};

/// Recognises taps, drags and pinches on the world. A touch that begins on a canvas graphic belongs
/// to the canvas and makes none. For a mouse, turning the wheel is a pinch.
class Gestures final : public Object, public FrameService {
 public:
  static void Describe(TypeBuilder<Gestures>& type);

  static Gestures& Get() { return World::Get<Gestures>(); }
  Gestures();

  /// Adding one twice, or removing one that is not listed, does nothing.
  void AddCamera(Camera& camera);
  void RemoveCamera(Ref<Camera> camera);
  /// Those that pick now, the last to draw first: the listed ones that run, else the main camera.
  std::vector<Ref<Camera>> PickingCameras() const;
  /// The object of the nearest pickable collider that the first camera to see one has there.
  Ref<SceneObject> Pick(Vector2 screenPoint) const;

  void OnPhase(Phase phase) override;

  /// Switching it off ends the drags and the pinch that are under way.
  bool enabled = true;

  Event<const Gesture&> onTap;
  Event<const Gesture&> onDragStart;
  Event<const Gesture&> onDrag;  ///< In every frame in which the finger moves.
  Event<const Gesture&> onDragEnd;
  /// While anyone listens to these, a second finger turns a drag into a pinch.
  Event<const Gesture&> onPinchIn;
  Event<const Gesture&> onPinchOut;
  Event<const Gesture&> onPinchEnd;

 private:
  enum class Stage { Resting, Dragging, Pinching };

  struct Finger {
    Gesture gesture;
    Vector2 pressPosition;
    Stage stage = Stage::Resting;
  };

  void Follow(const Touch& touch);
  void Drag(Finger& finger);
  /// Ends what the finger is doing; it makes no gesture until it comes down again.
  void Drop(int index);
  void Pinch();
  void TurnWheel();
  void RaisePinch(Gesture gesture, float widening);

  std::vector<Ref<Camera>> cameras;
  std::map<int, Finger> fingers;
  float pinchSpan = 0;
};

void RegisterGestureTypes(TypeRegistry& registry);

}  // namespace velkor
