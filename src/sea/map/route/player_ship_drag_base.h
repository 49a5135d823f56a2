#pragma once

#include "platform/scene/transform.h"

namespace velkor {

class BattleMapShipDragLine;
class Camera;
struct Gesture;

/// The base of the controls that draw a ship's route with the first finger. It listens to gestures
/// while it is enabled; a subclass decides where a drawing starts and which points it gets.
class PlayerShipDragBase : public Component {
 public:
  static void Describe(TypeBuilder<PlayerShipDragBase>& type);

  /// Cancels the route.
  virtual void Stop() {}

  /// The sea point under a screen position.
  Vector3 GetTouchToWorldPoint(Vector2 screenPosition) const;

  Ref<SceneObject> touch;                 ///< The beacon at the route's end.
  Ref<BattleMapShipDragLine> customLine;  ///< The route's ribbon.
  int maxPointNum = 1000;                 ///< A drawing ends once the route has more.
  bool startDrag = false;                 ///< A drawing is under way.

 protected:
  /// Of the first finger, when it came down on some object.
  virtual void On_DragStart(const Gesture&) {}
  virtual void On_SimpleTap(const Gesture&) {}
  /// For each step of the finger while `startDrag` is set.
  virtual void DrawTowards(Vector3 /*seaPoint*/) {}
  virtual int PointCount() const { return 0; }
  /// Without one, nothing is drawn.
  virtual Ref<Camera> TouchCamera() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void On_Drag(const Gesture& gesture);
  void On_DragEnd(const Gesture& gesture);
};

}  // namespace velkor
