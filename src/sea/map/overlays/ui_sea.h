#pragma once

#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace velkor {

/// Points to the player's ship while that is off the screen. Its object stays in the middle of the
/// view, within a frame of 2-D colliders along which the arrow slides.
class UISea : public Component {
 public:
  static void Describe(TypeBuilder<UISea>& type);

  /// `pullBack` keeps the arrow that far inside the frame.
  void CalculateArrowPos(SceneObject& arrow, Vector3 targetPos, Transform& pointer, float pullBack,
                         float smoothTime) const;

  LayerMask beaconMask{0};  ///< The frame's layers.
  Ref<SceneObject> beacon;
  Ref<SceneObject> beaconDir;  ///< Its up axis is turned towards the ship.

 private:
  void OnFrame() override;
};

}  // namespace velkor
