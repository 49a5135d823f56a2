#pragma once

#include <optional>

#include "platform/scene/rect_transform.h"

namespace velkor {

class Camera;

/// Between screen points (pixels from the lower left) and canvas rectangles. `camera` is the
/// canvas's `EventCamera`: none for an overlay.
struct ScreenPoints {
  static void Describe(TypeBuilder<ScreenPoints>& type);

  /// Of the canvas that `object` is on.
  static Ref<Camera> CameraOf(const SceneObject& object);

  /// The point of the rectangle's plane that lies under a screen point, inside the rectangle or
  /// not. Nothing when the plane is behind the camera or seen edge on.
  static std::optional<Vector3> ToWorld(const RectTransform& rect, Vector2 point,
                                        Ref<Camera> camera);
  static std::optional<Vector2> ToLocal(const RectTransform& rect, Vector2 point,
                                        Ref<Camera> camera);
  static bool IsInside(const RectTransform& rect, Vector2 point, Ref<Camera> camera);

  static Vector2 FromWorld(Vector3 world, Ref<Camera> camera);
};

}  // namespace velkor
