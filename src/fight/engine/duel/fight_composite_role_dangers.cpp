/*
 * Keeps a ship's disasters in three places: one map by slot for the gunners, one for the cannons,
 * and a list for the hull. The type decides the place, both when a disaster is added and when it
 * is relieved. Relief also sets what follows: a cannon's reload or firing time, or the end of a
 * ball's fall.
 */
#include <algorithm>

#include "fight/engine/duel/fight_composite_role.h"

namespace velkor {
namespace {

constexpr float kReloadSeconds = 5;

bool IsOfCannon(const std::string& type) {
  return type == DangerType::kWeapon || type == DangerType::kWeaponReload ||
         type == DangerType::kDrunken;
}

// The result refers to `type` without copying it, so it must not outlive that string.
auto Matching(const std::string& type, int pos) {
  return [&type, pos](const FightCompositeShipDanger& danger) {
    return danger.type == type && danger.pos == pos;
  };
}

}  // namespace

void FightCompositeRole::AddDanger(const std::string& type, int pos, float startTime,
                                   float endTime) {
  if (IsImmuneTo(type)) return;
  // Only hull types are ever in this list, so cannons and gunners pass this check and are limited
  // by their slot instead.
  if (std::ranges::count(listDanger, type, &FightCompositeShipDanger::type) > 0) return;

  const FightCompositeShipDanger danger{type, pos, startTime, endTime};
  if (type == DangerType::kSailor) {
    // `try_emplace` leaves a disaster that is already in the slot as it is, so a second one
    // neither replaces nor prolongs it.
    _dicWeaponSoliderDanger.try_emplace(pos, danger);
  } else if (IsOfCannon(type)) {
    _dicWeaponDanger.try_emplace(pos, danger);
  } else {
    listDanger.push_back(danger);
  }
}

bool FightCompositeRole::IsImmuneTo(const std::string& type) const {
  if (type == DangerType::kWeaponReload) return false;
  return immuneDanger || attribute.immuneDebuff > 0 ||
         (immuneDangerFire && type == DangerType::kFire) ||
         (immuneDangerLeaking && type == DangerType::kLeaking);
}

const FightCompositeShipDanger* FightCompositeRole::GetDanger(const std::string& type,
                                                              int pos) const {
  for (const DangersBySlot* slots : {&_dicWeaponSoliderDanger, &_dicWeaponDanger}) {
    const auto found = slots->find(pos);
    // The type must match too, since a slot may hold a reload when a broken cannon is asked for.
    if (found != slots->end() && found->second.type == type) return &found->second;
  }
  const auto found = std::ranges::find_if(listDanger, Matching(type, pos));
  return found == listDanger.end() ? nullptr : &*found;
}

// `type` is a copy, since it may be that of the disaster being removed.
void FightCompositeRole::DisasterRelief(float time, std::string type, int pos) {
  if (type == DangerType::kSailor) {
    SailorCure(pos);
  } else if (IsOfCannon(type)) {
    RelieveCannon(time, type, pos);
  } else {
    RelieveHull(time, type, pos);
  }
}

void FightCompositeRole::RelieveCannon(float time, const std::string& type, int slot) {
  if (_dicWeaponDanger.erase(slot) == 0) return;
  FightCompositeWeapon* weapon = FindWeapon(slot);
  if (!weapon) return;

  if (type == DangerType::kWeaponReload) {
    // Relieved at 12 seconds, the cannon has its reload time set to 17.
    weapon->ballReloadTime = time + kReloadSeconds;
  } else {
    // Counts as a shot fired now, so the wait for the next one starts over.
    weapon->lastFireTime = time;
  }
}

// `type` is read again after the erase, so it must not refer to a string inside `listDanger`.
void FightCompositeRole::RelieveHull(float time, const std::string& type, int pos) {
  const auto found = std::ranges::find_if(listDanger, Matching(type, pos));
  if (found == listDanger.end()) return;
  listDanger.erase(found);

  if (type != DangerType::kSpecialBallFall) return;
  // For a falling ball, `pos` is the id of the ball and not a place on the ship.
  if (FightCompositeBall* ball = FindBall(pos)) ball->fallEndTime = time;
}

void FightCompositeRole::RelieveHullIf(float time, const DangerFilter& isChosen) {
  // Walks a copy, because `RelieveHull` erases from the list and needs the type to survive that.
  for (const FightCompositeShipDanger& danger : std::vector(listDanger)) {
    if (isChosen(danger)) RelieveHull(time, danger.type, danger.pos);
  }
}

void FightCompositeRole::RelieveCannonsIf(float time, const DangerFilter& isChosen) {
  for (const auto& [slot, danger] : DangersBySlot(_dicWeaponDanger)) {
    if (isChosen(danger)) RelieveCannon(time, danger.type, slot);
  }
}

void FightCompositeRole::WeaponRepair(int pos) {
  // The check spares a reload in the same slot, which `erase` alone would remove.
  if (GetDanger(DangerType::kWeapon, pos)) _dicWeaponDanger.erase(pos);
}

void FightCompositeRole::SailorCure(int pos) {
  _dicWeaponSoliderDanger.erase(pos);
}

void FightCompositeRole::DisasterClearAll() {
  const auto isNoReload = [](const auto& danger) {
    return danger.type != DangerType::kWeaponReload;
  };
  // Uses the relief methods and not `clear`, so that reloads stay and balls and cannons get their
  // times set. A gunner's cure has no such effect, so that map is simply emptied.
  RelieveHullIf(HostTime(), isNoReload);
  RelieveCannonsIf(HostTime(), isNoReload);
  _dicWeaponSoliderDanger.clear();
}

}  // namespace velkor
