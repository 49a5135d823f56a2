/*
 * Runs one deck of a fight: it places roles on grid sites, takes in ships, objects and attacks,
 * and steps them with the clock. A placement sets the role's position, the grid's occupancy and
 * the role list together, and moves and deaths go through the same grid, so the occupied cell and
 * the recorded position stay in step. Each pass of Update stops as soon as the composite reports
 * the end. The dead are skipped but stay listed until GetReport, which takes their last reports
 * before it drops them.
 */
#include "fight/engine/battle_field.h"

#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/effects/fight_object.h"
#include "fight/engine/roles/fight_role_ship.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr int kPlacementTries = 100;

// A site with r of 0 or 1 belongs to neither side and suits only Any.
bool Suits(Hex site, BattleField::SiteChoice choice) {
  if (choice == BattleField::SiteChoice::PlayerSide) return site.r < 0;
  if (choice == BattleField::SiteChoice::EnemySide) return site.r >= 2;
  return true;
}

}  // namespace

std::vector<Hex> BattleField::GetAround(Hex position, int range) {
  if (range < 0) return {};

  std::vector<Hex> cells;
  for (int dq = -range; dq <= range; ++dq) {
    // The three coordinates sum to zero, so dr is bounded by dq as well, to keep the third one in
    // range. With range 1 and dq 1, dr runs from -1 to 0; all of range 1 gives 7 cells, the centre
    // included.
    for (int dr = std::max(-range, -range - dq); dr <= std::min(range, range - dq); ++dr) {
      cells.push_back(position.Add({dq, dr, -dq - dr}));
    }
  }
  return cells;
}

Hex BattleField::GetRandomHex() {
  return BattleGrid::Sites()[Random::Range(0, BattleGrid::kSiteCount)];
}

BattleField::BattleField(BattleComposite& composite, int id, std::string teamId)
    : composite(composite), id(id), teamId(std::move(teamId)) {}

BattleField::~BattleField() = default;

bool BattleField::AddRole(FightRole& role, Hex position) {
  // The fallback ignores sides: a role whose cell is taken may land on any free site.
  if (!grid.IsFree(position)) return AddRole(role, SiteChoice::Any);

  // Everything is in place before Init, which can already use the deck, the position and the list.
  role.battleField = this;
  role.position = position;
  grid.Occupy(position, role.id);
  listRoles.push_back(&role);
  role.Init();
  return true;
}

bool BattleField::AddRole(FightRole& role, SiteChoice choice) {
  for (int i = 0; i < kPlacementTries; ++i) {
    const Hex site = GetRandomHex();
    if (Suits(site, choice) && grid.IsFree(site)) return AddRole(role, site);
  }

  // With only a site or two left, chance can miss them a hundred times.
  for (Hex site : BattleGrid::Sites()) {
    if (Suits(site, choice) && grid.IsFree(site)) return AddRole(role, site);
  }
  return false;
}

void BattleField::AddShip(FightRoleShip& ship) {
  ship.battleField = this;
  listShips.push_back(&ship);
  ship.Init();
}

void BattleField::AddFightObject(std::unique_ptr<FightObject> object) {
  object->SetBattleField(*this);
  listObject.push_back(std::move(object));
}

// The lists are walked by index: each of them can grow on the way.
void BattleField::Update(float nowTime) {
  ExecuteDueAttacks(nowTime);
  for (size_t i = 0; i < listObject.size() && !composite.IsEnd(); ++i) {
    if (listObject[i]->state != BattleState::Die) listObject[i]->Update(nowTime);
  }
  for (size_t i = 0; i < listRoles.size() && !composite.IsEnd(); ++i) {
    if (!listRoles[i]->IsDead()) listRoles[i]->Update(nowTime);
  }
  for (size_t i = 0; i < listShips.size() && !composite.IsEnd(); ++i) {
    listShips[i]->Update(nowTime);
  }
}

void BattleField::ExecuteDueAttacks(float nowTime) {
  for (size_t i = 0; i < listAttacks.size() && !composite.IsEnd();) {
    FightAttackData& attack = *listAttacks[i];
    if (attack.time <= nowTime) {
      // Taken out before it executes, since landing it may add attacks to this list. The index
      // stays put because the next attack slides into its place.
      listAttacks.erase(listAttacks.begin() + static_cast<ptrdiff_t>(i));
      attack.Execute();
    } else {
      ++i;
    }
  }
}

void BattleField::GetReport(FightReports& reports) {
  for (FightRoleShip* ship : listShips) {
    ship->GetReport(reports);
  }
  for (FightRole* role : listRoles) {
    role->GetReport(reports);
  }
  std::erase_if(listRoles, [](const FightRole* role) { return role->IsDead(); });
  std::erase_if(listObject, [](const auto& object) { return object->state == BattleState::Die; });
}

size_t BattleField::AuraCount() const {
  size_t count = 0;
  for (const FightRole* role : listRoles) {
    count += role->AuraCount();
  }
  return count;
}

void BattleField::Die(const FightRole& role) {
  // The cell is free at once, although the role stays listed until the next reports.
  grid.Vacate(role.position, role.id);
  composite.Die();
}

void BattleField::ShipDie(const FightRoleShip& ship) {
  composite.ShipDie(ship.teamId);
}

void BattleField::RoleMove(FightRole& role, Hex hex) {
  // The old cell must be vacated while role.position still names it.
  grid.Vacate(role.position, role.id);
  role.position = hex;
  grid.Occupy(hex, role.id);
}

}  // namespace velkor
