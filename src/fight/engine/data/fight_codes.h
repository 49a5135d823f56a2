#pragma once

// The code tables shared by the fight's input, tables and reports. Content and scripts know these
// by number, and a table may hold numbers that have no name here.

namespace velkor {

enum class FightTypeCode { Crew = 0, Ship = 1 };

enum class RoleType { Fighter = 0, Ship = 1, Cannon = 2, Team = 3, Summon = 10 };

enum class BattleState { Fight = 0, Die = 1 };

enum class SkillType {
  Main = 0,         ///< Cast by crew when the mp gauge is full.
  Passive = 1,      ///< Crew; acts through triggers only.
  BasicAttack = 2,  ///< Cast at every attack of a crew fighter.
  Gunnery = 3,      ///< Cast by a cannon when the mp gauge is full.
  Fleet = 4,        ///< The team of a ship battle; acts through triggers only.
  ShipPassive = 5,  ///< Cannons and ships; acts through triggers only.
};

enum class RoleStatus {
  Dizz = 1,           ///< Takes no action.
  Silent = 2,         ///< Casts no skill, but still attacks.
  Undead = 3,         ///< Keeps at least 1 hp.
  ImmuneDebuff = 4,   ///< Refuses the other side's buffs.
  Unselected = 5,     ///< Is not found as an enemy.
  Hide = 6,           ///< Is dropped as a target.
  ImmuneControl = 7,  ///< Suppresses Dizz and Silent.
  Fly = 8,            ///< Knocked into the air; takes no action.
  ImmuneFly = 9,      ///< Suppresses Fly.
};

enum class DamageSourceType {
  Attack = 1,  ///< Basic attacks and cannon shots, the only ones that can miss.
  Cannon = 2,
  Skill = 3,
  Shield = 4,
  Share = 5,
  Buff = 6,
  Effect = 7,
  Aura = 8,
  Reflex = 9,
  Suck = 10,
  ShipEvent = 11,
};

enum class FightDamageType {
  None = 0,  ///< Deals nothing; only lets the effect that made it react.
  Physical = 1,
  Magic = 2,
  Hp = 3,  ///< A cure.
  Mp = 4,  ///< An mp gain.
};

/// Whom a target search keeps.
enum class TargetType {
  Current = 0,  ///< The role's target; without one, everybody.
  Enemies = 1,
  OtherAllies = 2,
  Self = 3,
  Allies = 4,
};

/// The area of a target search.
enum class RangeType {
  Reach = 0,  ///< Around the searcher, where range 0 is unlimited.
  AroundCentre = 1,
  Line = 2,  ///< From the searcher through the centre.
  AroundSelf = 3,
  Beam = 4,  ///< Three cells wide, from the searcher towards the centre.
};

enum class CannonEvent { CannonBall = 1, CannonBroken = 2 };

enum class ShipEvent { Fire = 1, Leak = 2 };

}  // namespace velkor
