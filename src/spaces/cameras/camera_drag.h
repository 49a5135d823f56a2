#pragma once

#include "platform/scene/layers.h"
#include "spaces/cameras/momentum_drag.h"

namespace velkor {

/// Pans the camera of its object in one plane, on unscaled time. A drag may pull it a little past
/// its bounds, to which it then eases back.
class CameraDrag : public MomentumDrag {
 public:
  static void Describe(TypeBuilder<CameraDrag>& type);

  enum class Dir { XY, XZ, YZ };

  CameraDrag();

  void SetAreaSize(Vector3 max, Vector3 min);
  /// Clamps all three axes, whatever the plane.
  Vector3 GetClampVector(Vector3 pos) const { return ClampInto(pos, {minPox, maxPox}); }
  /// Within the plane only. False when the camera was inside.
  bool ConstrainToBounds(bool immediate, Vector3 overstep);

  void OnDragStart(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture) override;
  void OnDragEnd(const Gesture& gesture) override;

  Ref<SceneObject> viewTarget;  ///< What a drag must start on.
  bool isDragMask = false;      ///< Whether it may start on `kDragMaskLayer` as well.
  LayerMask dragMask{1};        ///< For content only.
  bool dragEnable = true;
  bool isMoveing = false;  ///< Shuts out drags, but not the glide.
  Vector3 minPox;
  Vector3 maxPox;
  Vector3 overstepDis;  ///< How far a drag may pull it past the bounds.
  Dir dir = Dir::XY;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Vector3 InPlane(Vector2 offset) const override;
  bool ConstrainDrag() override { return ConstrainToBounds(true, overstepDis); }
  bool TakesDrags() const { return dragEnable && !isMoveing; }
};

void Describe(TypeBuilder<CameraDrag::Dir>& type);

}  // namespace velkor
