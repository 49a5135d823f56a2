#pragma once

namespace velkor {

/// What a report of `BattleMap::Trigger` is about. The scripts know these by number.
enum class SeaTriggerCode {
  Fight = 1,
  EnterCircle = 2,
  NpcDied = 3,
  EnterAlert = 4,
  LeaveAlert = 5,
  StayInAlert = 6,
  CrossAlertDistance = 7,
  LeaveCircle = 8,
  NpcEnterCircle = 9,
  TouchFlotage = 11,
  LeaveFlotage = 13,
  EnterPort = 14,
  MapEdge = 15,
  NpcTouchNpc = 16,
  StartPursuit = 17,
  EnterAdventureIsland = 18,
  EnterCamp = 19,
  EnterHarbour = 20,
  TouchCamp = 21,
  ReachTaskPoint = 22,
  TouchSundries = 23,
  ShipHit = 24,
  TouchTrap = 25,
};

/// The genre of a report that has no sub-kind.
inline constexpr int kNoGenre = -1;

/// How the scripts name a kind of computer-run ship, in commands and in the genre of some reports.
enum class NpcType { Monster = 1, OffLinePlayer = 2, TradePlayer = 3 };

}  // namespace velkor
