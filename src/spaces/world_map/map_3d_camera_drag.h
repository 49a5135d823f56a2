#pragma once

#include <functional>

#include "platform/tween/tween.h"
#include "spaces/cameras/camera_drag.h"

namespace velkor {

/// The camera of the world map: it pans, rises and tilts with a pinch or the keys W and S, and
/// flies. Angles are pitches in degrees, and one `speed` is both units and degrees a second. A
/// flight stops neither drags nor earlier flights.
class Map3dCameraDrag : public CameraDrag {
 public:
  static void Describe(TypeBuilder<Map3dCameraDrag>& type);

  void Pinch(float delta);
  void PinchIn(const Gesture& gesture) { Pinch(-gesture.pinchDelta); }
  void PinchOut(const Gesture& gesture) { Pinch(gesture.pinchDelta); }
  /// Unlike a drag, a pinch leaves no momentum.
  void PinchEnd(const Gesture&) {}

  /// Moves and turns together.
  void MoveToPosWithAngle(Vector3 pos, float angle, float speed, bool immediately);
  /// Moves, as far as the bounds allow, to where it sees the ground point `pos`, and then turns.
  void LookPosWithAngle(Vector3 pos, float height, float angle, float speed, bool immediately,
                        std::function<void()> callback = nullptr);
  /// The same, and `deviation` further, even out of bounds.
  void LookPosWithDeviation(Vector3 pos, Vector3 deviation, float height, float angle, float speed,
                            bool immediately, std::function<void()> callback = nullptr);

  Tween MoveToPos(Vector3 pos, float duration);
  Tween RotateAngle(float angle, float duration);
  Tween MoveToLookAtPos(Vector3 pos, float duration);
  void SetPitch(float angle);

  float minAngle_x = 0;  ///< The range of a pinch.
  float maxAngle_x = 0;
  float pinchSpeed = 1;       ///< Units of height for a pixel that the fingers part.
  float pinchAngelSpeed = 1;  ///< Degrees, likewise.

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  float Pitch() const;
  void Place(Vector3 pos, float angle);
};

}  // namespace velkor
