/*
 * Keeps the object registered with the fog system from its start to its destruction, so that no
 * pointer outlives it, and gives its position in the fog's plane.
 */
#include "sea/entities/flotage/flotage_fow_reveale.h"

#include "platform/core/type_builder.h"
#include "sea/map/fog/fow_system.h"

namespace velkor {

void FlotageFOWReveale::Describe(TypeBuilder<FlotageFOWReveale>& builder) {
  builder.Base<Flotage>();
}

void FlotageFOWReveale::OnStart() {
  Flotage::OnStart();
  FOWSystem::AddRevealer(this);
}

void FlotageFOWReveale::OnDestroy() {
  FOWSystem::RemoveRevealer(this);
}

Vector3 FlotageFOWReveale::GetPosition() const {
  return ToFogPlane(WorldPosition());
}

}  // namespace velkor
