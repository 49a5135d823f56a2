#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

/// Rocks its object like a ship at anchor, on engine time.
class FightSCShipWobble : public Component {
 public:
  static void Describe(TypeBuilder<FightSCShipWobble>& type);

  Vector3 angle;  ///< The widest tilt about each axis, in degrees.
  float y = 0;    ///< The highest rise.

 private:
  void OnWake() override;
  void OnFrame() override;

  Vector3 p;
  float t = 0;
  float tx = 0;
  float ty = 0;
  float tz = 0;
};

}  // namespace velkor
