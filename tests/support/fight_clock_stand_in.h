#pragma once

#include "fight/engine/host/fight_composite_behaviour.h"
#include "platform/core/type_builder.h"

namespace velkor {

/// A fight host with no fight, whose clock the test sets.
class FightClockStandIn : public FightCompositeBehaviour {
 public:
  static void Describe(TypeBuilder<FightClockStandIn>& type) {
    type.Base<FightCompositeBehaviour>();
  }

  static Ref<FightClockStandIn> Create() {
    return SceneObject::Create("Host")->AddComponent<FightClockStandIn>();
  }

  bool IsFight() const override { return isFight; }
  float GetTime() const override { return time; }

  bool isFight = true;
  float time = 0;
};

}  // namespace velkor
