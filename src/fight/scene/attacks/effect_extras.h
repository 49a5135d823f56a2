#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

// Small components that an effect may carry beside its player, or instead of one.

namespace velkor {

/// Shakes the fight camera, once in its life: a pooled effect does so only at its first use.
class FightSCCameraShock : public Component {
 public:
  static void Describe(TypeBuilder<FightSCCameraShock>& type);

  float delay = 0;  ///< Both in seconds of engine time.
  float duration = 0;
  Vector3 strength;
  int vibrato = 0;  ///< Jolts a second.

 private:
  void OnStart() override { CallLater("Shock", delay); }
  void Shock();
};

/// Lets the splash of a missed shot drift.
class FightSCMissHitMove : public Component {
 public:
  static void Describe(TypeBuilder<FightSCMissHitMove>& type);

  Vector3 speed;                        ///< World units a second of engine time.
  bool useMeshOffsetAnimation = false;  ///< Takes the speed of the sea's surface instead.

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace velkor
