#pragma once

#include "platform/scene/transform.h"

namespace velkor {

/// The base of what stands over a sea point and faces the tilted sea camera.
class SeaLabel : public Component {
 public:
  static void Describe(TypeBuilder<SeaLabel>& type);

  bool updateScale = false;  ///< Keeps its size on the screen while the camera zooms.
  float rate = 1;            ///< Its scale for each unit of the camera's distance.
  float height = 1;          ///< World units from the point towards the camera.

 protected:
  /// Does nothing without `seaCamera`.
  void StandOver(Vector3 point);

  Ref<Transform> seaCamera;
};

}  // namespace velkor
