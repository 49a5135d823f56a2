/*
 * Keeps the fighters of one battlefield in a map by role id and turns hex cells into positions for
 * them. `FightOnBattlefield` enters a fighter, the move and jump commands look it up through
 * `Find`, and `RoleDie` takes it out again. Positions depend on the cell size that `OnWake` puts
 * into `layoutHex`. The ship is held apart from the fighters: `LoadShip3D` can make one, while
 * `SetShip` only labels one that exists.
 */
#include "fight/scene/fight_sc_battlefield.h"

#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/ship/fight_sc_ship.h"
#include "frame/load/load_tools.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"

namespace velkor {

void FightSCBattlefield::Describe(TypeBuilder<FightSCBattlefield>& type) {
  type.Base<Component>()
      .Field<&FightSCBattlefield::id>("id", Stored)
      .Field<&FightSCBattlefield::rootBack>("rootBack", Stored)
      .Field<&FightSCBattlefield::rootRole>("rootRole", Stored)
      .Field<&FightSCBattlefield::sizeX>("sizeX", Stored)
      .Field<&FightSCBattlefield::sizeY>("sizeY", Stored)
      .Field<&FightSCBattlefield::col>("col", Stored)
      .Field<&FightSCBattlefield::row>("row", Stored)
      .Field<&FightSCBattlefield::rotateNum>("rotateNum", Stored)
      .Field<&FightSCBattlefield::ship>("ship", Stored)
      .Field<&FightSCBattlefield::rootShip3D>("rootShip3D", Stored);
}

// The cell is turned before it is laid out, so `rotateNum` changes where a cell lies but not its
// name. With six sides, 8 gives two turns (8 % 6), and a value of 0 or less gives none. The
// layout's y becomes z.
Vector3 FightSCBattlefield::GetPosition(Hex hex) const {
  for (int turn = 0; turn < rotateNum % Hex::kSides; ++turn) {
    hex = hex.RotateRight();
  }
  const PointHex point = layoutHex.HexToPixel(hex);
  return {static_cast<float>(point.x), 0, static_cast<float>(point.y)};
}

void FightSCBattlefield::FightOnBattlefield(FightSCRoleFighter& fighter, Hex position,
                                            bool isMain) {
  fighter.battlefield = this;
  // The id and team must be set by now: the id is the key, and `GetRols` compares the team. A
  // second fighter with the same id replaces the first in the map.
  dic[fighter.roleId] = fighter;
  fighter.GetTransform().SetLocalPosition(GetPosition(position));
  fighter.skeletonAnimator->GetTransform().SetLocalScale(kOne);
  fighter.Face(isMain);
  fighter.Owner().SetActive(true);
}

void FightSCBattlefield::RoleMove(const std::string& roleId, float endTime, Hex position) {
  if (const auto fighter = Find(roleId)) {
    // The fighter wants a duration, not an end time: an end of 12.5 at clock time 12 gives 0.5
    // seconds.
    fighter->Move(GetPosition(position), endTime - Fight3D::Now());
  }
}

void FightSCBattlefield::RoleJump(const std::string& roleId, float endTime, Hex position) {
  if (const auto fighter = Find(roleId)) {
    fighter->Jump(GetPosition(position), endTime - Fight3D::Now());
  }
}

void FightSCBattlefield::RoleDie(const std::string& roleId) {
  if (const auto fighter = Find(roleId)) fighter->Die();
  // From here on, commands for this id find nobody, and `GetRols` no longer lists it.
  dic.erase(roleId);
}

std::vector<Ref<FightSCRoleFighter>> FightSCBattlefield::GetRols(const std::string& teamId) const {
  std::vector<Ref<FightSCRoleFighter>> team;
  for (const auto& [roleId, fighter] : dic) {
    if (fighter && fighter->teamId == teamId) team.push_back(fighter);
  }
  return team;
}

Ref<FightSCShip> FightSCBattlefield::SetShip(const std::string& teamId, const std::string& roleId) {
  if (ship) {
    ship->teamId = teamId;
    ship->roleId = roleId;
  }
  return ship;
}

void FightSCBattlefield::LoadShip3D(const std::string& resources) {
  if (!ship) {
    const auto made = LoadTools::LoadGameObject(FightBundle::kScene, "FightSCShip3D", Owner());
    // If the template fails to load, `ship` stays null and the model is skipped. A later call
    // reuses the ship made here and changes only its model.
    if (made) ship = made->GetComponent<FightSCShip>();
  }
  if (ship) ship->LoadShip(resources);
}

Ref<FightSCRoleFighter> FightSCBattlefield::Find(const std::string& roleId) const {
  const auto found = dic.find(roleId);
  return found == dic.end() ? nullptr : found->second;
}

}  // namespace velkor
