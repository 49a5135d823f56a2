#pragma once

#include <vector>

#include "platform/physics/collider_3d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/scene/world.h"

namespace velkor {

/// The running 3-D colliders. A scene has few, and fewer triggers, so a list will do.
class Space3D final : public FrameService {
 public:
  void OnPhase(Phase phase) override;

  std::vector<Collider3D*> colliders;

 private:
  ContactTracker contacts;
};

}  // namespace velkor
