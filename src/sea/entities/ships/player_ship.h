#pragma once

#include <array>
#include <optional>

#include "platform/physics/contact_listener.h"
#include "sea/entities/collision_model.h"
#include "sea/map/fog/i_fow_revealer.h"

namespace velkor {

class BattleMapPlayerShipDrag;
class CircleCollider;
class PlayerShipInfo;
class ShipFllowAI;
class ShipMove;

/// The player's own ship. It stands in the sea scene, disabled until the map gives it a model. It
/// hands each contact to the object that it touched, clears the fog, points arrows at tasks and
/// leads a chain of followers.
class PlayerShip : public CollisionModel, public IFOWRevealer, public ContactListener {
 public:
  static void Describe(TypeBuilder<PlayerShip>& type);

  static constexpr const char* kSoleID = "self";
  /// The model of a player who has only just begun.
  static constexpr const char* kNewPlayerModel = "NewPlayerShip";
  static constexpr int kTaskSlots = 4;

  /// What one task arrow points at.
  struct TaskIndicateInfo {
    enum class Kind { Monster = 1, Point, Flotage, OffLinePlayer };

    Kind type = Kind::Point;
    std::string id;      ///< Without a `soleId`, the nearest of these is picked again and again.
    std::string soleId;  ///< One particular target.
    Vector3 pos;
    Ref<Transform> target;
  };

  // Sailing

  /// Cancels the route, or the ride. Throws for a position that is not finite.
  void SetShipPosition(Vector3 newPosition);
  void SetSpeed(float newSpeed);
  void SetPlayerShipSpeedBouns(float acc);
  /// Until the next ride on a current ends, it sails this much faster than its own speed.
  void SetSpeedAcce(float acce);
  /// Cancels the route; a ride on a current is only paused.
  void Stop();
  /// Keeps the route.
  void Pause();
  void Resume();
  void Freeze(bool isFrozen, int lockFreeze) override;

  /// A current takes the steering, until the end of the path that it gives the mover.
  void MoveOnOceanCurrent();
  void StopMoveOnOceanCurrent();
  /// Ends a ride early. The mover keeps the current's speed.
  void StopActoMove();

  /// From `Hide` until `Reset` it touches nothing.
  void Hide() override;
  void Reset() override;
  void ShowPlayerShip();
  void ShowPlayerShipUI();

  // Task arrows. `taskType` is the slot, and any but 0 to 3 throws. A target that is not found
  // empties the slot.

  void SetTaskIndicateToMonster(int taskType, const std::string& id, const std::string& soleId);
  void SetTaskIndicateToOffLinePlayer(int taskType, const std::string& id,
                                      const std::string& soleId);
  void SetTaskIndicateToFloat(int taskType, const std::string& id, const std::string& soleId);
  void SetTaskIndicateToPos(int taskType, Vector2 pos);
  void HideTaskIndicate(int taskType);
  virtual void UpdateIndicateTask();

  // Followers

  /// The model comes from the bundle "Sea".
  void AddFllowShip(const std::string& model, Vector3 pos);
  /// Removes the last follower, whatever the id.
  void RemoveFllowShip(const std::string& followerID);

  bool IsValid() const override { return Owner().IsActive(); }
  Vector3 GetPosition() const override;
  float GetRadius() const override;

  // Set in the scene
  Ref<ShipMove> shipMove;
  Ref<BattleMapPlayerShipDrag> shipDrag;
  Ref<SceneObject> dragCircle;  ///< Shown while the player can steer.
  Ref<Transform> noRateNode;    ///< A child that never turns with the ship, for effects.
  std::array<Ref<SceneObject>, kTaskSlots> objIndicate;
  /// Optional markers that slide along the sea's edges, level with the ship.
  Ref<Transform> objTop;
  Ref<Transform> objButtom;
  Ref<Transform> objRight;
  Ref<Transform> objLeft;
  std::string modeName;  ///< With `kNewPlayerModel` it appears without the birth effect.

  // Set by the map
  Ref<SceneObject> mode;  ///< The model, whose circle collider is the ship's trigger.
  Ref<PlayerShipInfo> shipInfo;
  float speed = 0.7f;
  float viewSize = 0;  ///< A tenth of the radius that it clears of fog.

  bool enterTrigger = false;  ///< Some object has taken a contact; never cleared.
  bool actoMove = false;      ///< A current carries it.
  bool hidePlayerShip = false;
  std::vector<Ref<ShipFllowAI>> allShipFllow;  ///< Oldest first.

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(Collider2D& other) override;
  void OnContactStay(Collider2D& other) override;
  void OnContactExit(Collider2D& other) override;

  void SetSteerable(bool isSteerable);
  void SetTouchable(bool isTouchable);
  void PlaceEdgeMarkers();

  std::optional<TaskIndicateInfo>& TaskSlot(int taskType);
  void SetTaskTarget(int taskType, TaskIndicateInfo task);
  void PointArrow(SceneObject& arrow, const std::optional<TaskIndicateInfo>& task) const;

  std::array<std::optional<TaskIndicateInfo>, kTaskSlots> taskIndicateInfo;
};

}  // namespace velkor
