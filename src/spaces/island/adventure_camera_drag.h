#pragma once

#include <array>
#include <optional>

#include "platform/core/quaternion.h"
#include "spaces/cameras/space_camera.h"

namespace velkor {

class BoxCollider;

/// The camera of the adventure island. A drag grabs the ground, and otherwise it follows the
/// figure; either way, what it sees of the ground stays inside `boxCollider`.
class AdventureCameraDrag : public SpaceCamera {
 public:
  static void Describe(TypeBuilder<AdventureCameraDrag>& type);

  /// Lower left, upper left, upper right, lower right, centre.
  using Footprint = std::array<Vector3, 5>;

  /// Goes back to the target in the next frame, even if that stands still.
  void FollowTarget();
  /// Puts the camera at `targePos`, or as near as the bounds allow; unless `immediate` it eases by
  /// the excess instead. `overstep` is along x and z. False when `targePos` was inside.
  bool ConstrainToBounds(Vector3 targePos, bool immediate, Vector2 overstep);
  /// Measures the bounds anew if the screen, `distance` or the camera's height has changed.
  void CheckCamerBounds();
  /// Where the screen meets `viewTarget`. A point that misses it stays where it was.
  const Footprint& FindLowerCorners();
  /// On the layer "Map"; zero where there is none.
  Vector3 GetWorldPosition(Vector2 screenPoint) const;
  /// Brings the grabbed point of the ground under this one of the screen.
  void Drag(Vector2 screenPoint);

  void OnDragStart(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture) override;
  void OnDragEnd(const Gesture& gesture) override;

  Ref<Transform> followTarget;
  Ref<SceneObject> viewTarget;   ///< The ground, on which a drag must start.
  Ref<BoxCollider> boxCollider;  ///< The island's extent.
  Vector2 overstepDis;           ///< How far a drag or the figure may take it past the bounds.
  float distance = 0;            ///< From the target.
  float orbitDamping = 4;
  bool dragEnable = true;
  bool enableFollow = true;
  bool testCamerView = false;  ///< Measures the bounds every time.

 private:
  /// What the bounds depend on.
  struct Outlook {
    bool operator==(const Outlook&) const = default;

    Vector2 screen;
    float distance = 0;
    float height = 0;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void Follow();
  Vector3 FlatPointAt(Vector2 screenPoint) const;

  Quaternion orbit;  ///< The pitch and yaw that it started with.
  Vector3 lastPos;   ///< The grabbed point, at height 0.
  std::optional<Vector3> lastFollowPos;

  Bounds extent;
  Bounds cameraBounds;
  Footprint corners{};
  std::optional<Outlook> measuredFor;
};

}  // namespace velkor
