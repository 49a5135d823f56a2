#pragma once

#include "platform/core/event.h"
#include "platform/core/vector.h"
#include "sea/entities/ai/state_machine.h"

namespace velkor {

class SeaNpc;
class Transform;

/// The keys of a ship's state table.
namespace NpcStates {

inline constexpr const char* kIdle = "IdleState";
inline constexpr const char* kCruising = "CruisingState";
inline constexpr const char* kEscape = "EscapeStage";
inline constexpr const char* kPursue = "PursueState";
inline constexpr const char* kSearchPath = "SearchPathState";
inline constexpr const char* kWander = "WanderState";
inline constexpr const char* kOdd = "OddStage";

}  // namespace NpcStates

/// Every ship's global state: it logs news of an enemy.
class MonsterGloballState final : public State<SeaNpc> {
 public:
  bool OnMessage(SeaNpc& ship, const Telegram& telegram) override;
};

/// Leaves the ship's mover to whatever it was doing.
class IdleState final : public State<SeaNpc> {};

/// Sails on along the loaded path.
class CruisingState final : public State<SeaNpc> {
 public:
  void Enter(SeaNpc& ship) override;
};

/// A state that hears, while it is current, when the ship has sailed its way to the end.
class VoyageState : public State<SeaNpc> {
 public:
  void Enter(SeaNpc& ship) override;
  void Exit(SeaNpc& ship) override;

 private:
  virtual void OnPathEnd(SeaNpc& ship) = 0;

  ListenerId subscription = 0;
};

/// Finds the way to the start of the cruising path, and then cruises.
class SearchPathState final : public VoyageState {
 public:
  void Enter(SeaNpc& ship) override;
  void Exit(SeaNpc& ship) override;
  bool OnMessage(SeaNpc& ship, const Telegram& telegram) override;

 private:
  void OnPathEnd(SeaNpc& ship) override;
  static void Search(SeaNpc& ship);
};

/// Follows a target round the islands. A ship with a cruising path gives up in the end.
class PursueState final : public VoyageState {
 public:
  void Enter(SeaNpc& ship) override;
  void Execute(SeaNpc& ship) override;
  void Resume(SeaNpc& ship) override { Step(ship); }

 private:
  void OnPathEnd(SeaNpc& ship) override;
  void Step(SeaNpc& ship);
  bool HasCaughtUpWithFriend(const SeaNpc& ship) const;

  Ref<Transform> pursueTarget;
  Vector3 shipPos;       ///< Where the target was at the last step.
  float pursueTime = 0;  ///< The deadline, in sea time.
  float time = 0;        ///< The engine time of the last look at the target.
  float span = 1;        ///< Seconds between looks; 0 from the first step on.
};

/// Sails from one random spot to the next.
class WanderState final : public VoyageState {
 public:
  void Enter(SeaNpc& ship) override;

 private:
  void OnPathEnd(SeaNpc& ship) override;
};

/// Lies still because no way was found. Only a pursuit is ever tried again, and even then the ship
/// stays halted until it is resumed.
class OddStage final : public State<SeaNpc> {
 public:
  void Enter(SeaNpc& ship) override;
  void Execute(SeaNpc& ship) override;

  std::string AbnormityInfo;
  float tryResumeTime = 5;  ///< Seconds of sea time between two tries.

 private:
  float nextResumeTime = 0;  ///< Sea time.
};

/// Sails its way out, and goes back to the previous state once no enemy is near.
class EscapeStage final : public VoyageState {
 public:
  /// It has no way of its own to flee by.
  void Escape() {}

 private:
  void OnPathEnd(SeaNpc& ship) override;
};

/// Heads for the player's ship for as long as an enemy is near. It is in no ship's table.
class Attackstage final : public VoyageState {
 public:
  void Enter(SeaNpc& ship) override;

 private:
  void OnPathEnd(SeaNpc& ship) override;
  static void HeadForPlayer(SeaNpc& ship);
};

}  // namespace velkor
