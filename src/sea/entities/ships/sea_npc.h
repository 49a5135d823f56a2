#pragma once

#include <limits>
#include <map>
#include <memory>

#include "sea/entities/ai/npc_states.h"
#include "sea/entities/collision_model.h"
#include "sea/entities/grid/grid.h"
#include "sea/entities/move/ship_move.h"

namespace velkor {

class NpcShipInfo;

enum class AITypeEnum { Timid, Reckless, Calm, Witty };

/// A ship that the computer sails, by the states of npc_states.h. Its collider on the child named
/// "circle" is its alert ring; all others are its body.
class SeaNpc : public CollisionModel {
 public:
  static void Describe(TypeBuilder<SeaNpc>& type);

  static constexpr const char* kAlertRingName = "circle";
  /// The attitude of a ship that means the player no harm.
  static constexpr int kFriendly = 1;

  static bool IsAlertRing(const Collider2D& collider);

  SeaNpc();

  virtual NpcType Kind() const = 0;

  /// By a key of `NpcStates`; any other changes nothing.
  void SetFSM(std::string_view fsm);
  void RevertToPreviousState();
  StateMachine<SeaNpc>& GetFSM() { return m_pStateMachine; }
  template <class SomeState>
  bool IsIn() const {
    return dynamic_cast<SomeState*>(m_pStateMachine.CurrentState()) != nullptr;
  }

  /// A pursuit that is under way keeps the target that it began with.
  void SetNpcPursue(bool pursue, Ref<Transform> target);
  bool HadCruisingPath() const { return paths.size() >= ShipMove::kFewestWaypoints; }
  bool IsFriendly() const { return attitude == kFriendly; }

  void Move(std::vector<Vector3> path, bool moveTopath);
  void MoveImmediate() { moveOnPath->MoveImmediate(); }
  void SetWaitStage(bool isWaiting);
  /// The cell centres from the ship to `goal`, or nothing when there is no way.
  std::vector<Vector3> FindWayTo(Vector3 goal) const;
  /// Sets out for a random spot.
  void AutoMove();
  /// False, with nothing changed, when there is no way.
  bool AutoMove(AI::MazePoint start, AI::MazePoint end);

  virtual void SetShipAlertValue(float alertValue, const std::string& id);
  virtual void Stop();
  virtual void Resume();
  virtual void Win();
  virtual void Lose() { Death(true); }
  /// Ends a sinking: leaves the reward box behind, and goes a second later.
  void DropBox();

  void Hide() override;
  void Reset() override { Freeze(stage, 0); }
  void Freeze(bool isFrozen, int lockFreeze) override;
  /// Any circle collider counts for the stay, but only the alert ring for leaving.
  void ShipStayTrigger(PlayerShip& other, Collider2D& collider) override;
  void ShipExitTrigger(PlayerShip& other, Collider2D& collider) override;
  /// False whatever the states answer.
  bool HandleMessage(const Telegram& telegram) override;

  Ref<ShipMove> moveOnPath;
  int moveType = 0;            ///< A `ShipMove::LoopType`.
  float speed = 0;             ///< What its mover starts with.
  std::vector<Vector3> paths;  ///< The cruising path.
  int pathIndex = 0;           ///< The point of it on which the ship starts.
  bool moveToPath = false;     ///< It starts by finding its way to the path instead.

  int attitude = 0;  ///< Toward the player.
  AITypeEnum aiType = AITypeEnum::Timid;
  bool frighting = false;
  bool meetEnemy = false;
  Ref<Transform> pursueTarget;
  int pursueTime = std::numeric_limits<int>::max();  ///< Seconds of sea time until it gives up.
  float minAlertDis = 0;
  float maxAlertDis = 9999;
  float playerDis = 0;  ///< The distance over which the alert gauge fills.

  Ref<NpcShipInfo> shipInfo;
  Ref<Transform> mode;  ///< The model.
  Ref<Transform> effect;

  /// The names of the states, as of the last change.
  std::string currentState;
  std::string previousState;

 protected:
  void OnStart() override;
  void OnFrame() override;

  /// What every kind's `Init` does: places and names the ship, and gives it its mover.
  void Launch(ShipMove::LoopType loopType);
  /// Puts the ship on that point of its path. False for the first point, or one that is not there.
  bool JumpToWaypoint(int index);

  /// Reports what the player does, with the genre that tells monsters from other ships.
  void ReportPlayer(SeaTriggerCode code) const;
  /// Reports it, and sets the gauge to be empty here and full alongside the ship.
  void NoticeInRing(const PlayerShip& player);
  void SetGauge(float fillAmount);
  /// Shows and reports how near the player is, unless the ship is friendly.
  void WatchPlayer(const PlayerShip& player);
  /// For a collider that one of the ship's own has touched.
  void Touch(Collider2D& collider);

  /// Plays the sinking, and then has `DropBox` run.
  void Sink();
  /// Takes away its panel and its entry among the entities.
  void Retire();
  void ReportDeath() const;

 private:
  void NoteStates();

  std::map<std::string, std::unique_ptr<State<SeaNpc>>, std::less<>> aiStage;
  MonsterGloballState globalState;
  StateMachine<SeaNpc> m_pStateMachine{this};
};

}  // namespace velkor
