/*
 * In the contacts phase, tests each trigger's box against the colliders of other objects.
 */
#include "platform/physics/space_3d.h"

namespace velkor {

void Space3D::OnPhase(Phase phase) {
  if (phase != Phase::Contacts) return;

  for (Collider3D* trigger : colliders) {
    if (!trigger->isTrigger) continue;
    const OrientedBox box = trigger->WorldBox();
    for (Collider3D* other : colliders) {
      // Of two triggers with turns 3 and 7, only 3 adds the pair.
      const bool isFoundByOther = other->isTrigger && other->Turn() < trigger->Turn();
      if (isFoundByOther || &other->Owner() == &trigger->Owner()) continue;
      if (box.Overlaps(other->WorldBox())) contacts.Add(*trigger, *other);
    }
  }
  contacts.FinishStep();
}

}  // namespace velkor
