/*
 * Lists the stored fields of the duel's marker components: a disaster keeps its base's type and
 * pos beside its own helpNum, and a wave has nothing to store.
 */
#include "fight/scene/duel/duel_markers.h"

#include "platform/core/type_builder.h"

namespace velkor {

void duel::FightObject::Describe(TypeBuilder<FightObject>& builder) {
  builder.Base<Component>()
      .Field<&FightObject::type>("type", Stored)
      .Field<&FightObject::pos>("pos", Stored);
}

void FightShipDisaster::Describe(TypeBuilder<FightShipDisaster>& builder) {
  builder.Base<duel::FightObject>().Field<&FightShipDisaster::helpNum>("helpNum", Stored);
}

void FightShipWave::Describe(TypeBuilder<FightShipWave>& type) {
  type.Base<Component>();
}

}  // namespace velkor
