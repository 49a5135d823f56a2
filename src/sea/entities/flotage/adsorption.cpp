/*
 * Slides the object along a spherical interpolation to an end point that is settled once at the
 * start, so a ship that sails on is not followed.
 */
#include "sea/entities/flotage/adsorption.h"

#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {

void Adsorption::Describe(TypeBuilder<Adsorption>& type) {
  type.Base<Component>().Field<&Adsorption::speed>("speed", Stored);
}

void Adsorption::OnStart() {
  start = GetTransform().Position();
  Destroy(Owner(), 1 / speed);
  if (!end) end = BattleMap::instance->playerShip->WorldPosition();
}

void Adsorption::OnFrame() {
  // At speed 3 this gains 3 a second and reaches 1 after a third of a second, when the destruction
  // falls due.
  deathTime += Time::Delta() * speed;
  GetTransform().SetPosition(Slerp(start, end.value_or(start), deathTime));
}

}  // namespace velkor
