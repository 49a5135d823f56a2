/*
 * Fills a ship's table with one record per weapon slot, in which a brokenEndTime still at 0 means
 * no repair.
 */
#include "fight/scene/duel/fight_ship_data_model.h"

#include "fight/engine/duel/fight_composite_weapon.h"
#include "fight/scene/duel/fight_clock.h"

namespace velkor {

bool FightShipWeaponModel::IsRepairing() const {
  return FightClock() < brokenEndTime;
}

FightShipDataModel::FightShipDataModel() {
  for (int slot = 0; slot < FightCompositeWeapon::kSlots; ++slot) {
    dicWeapon[slot] = std::make_shared<FightShipWeaponModel>(slot);
  }
}

}  // namespace velkor
