#pragma once

#include "platform/core/event.h"
#include "platform/core/guid.h"
#include "platform/scene/transform.h"
#include "sea/entities/base_game_entity.h"
#include "sea/entities/freeze_locks.h"
#include "sea/map/sea_trigger_code.h"

namespace velkor {

class Collider2D;
class PlayerPvpShip;
class PlayerShip;
class SeaNpc;

/// The base of everything on the sea map. Its creator fills the fields and calls `Init`. It does
/// not watch for contacts: a ship that touches it calls the operation for its kind of ship, passing
/// the collider that it touched, and this object decides what happens.
class CollisionModel : public BaseGameEntity {
 public:
  static void Describe(TypeBuilder<CollisionModel>& type);

  /// A fresh id: up to 16 hexadecimal digits.
  static std::string GetOID();
  /// The id made of these: the product of the bytes, each plus one, less the ticks, in the low 64
  /// bits and written in lower-case hexadecimal.
  static std::string GetOID(const Guid& guid, int64_t ticks);
  /// The sea object that a collider belongs to, if any.
  static Ref<CollisionModel> Of(const Collider2D& collider);

  virtual void Visibility() {}
  virtual void Init() { stage = false; }
  /// `Hide` takes it out of play and `Reset` brings it back.
  virtual void Reset() {}
  virtual void Hide() {}
  /// Switches the whole object on or off.
  virtual void SwCollisionModel(bool isOn);

  /// True when someone listened.
  virtual bool TriggerEnter(CollisionModel& other);
  virtual void TriggerStay(CollisionModel& other);
  virtual void TriggerExit(CollisionModel& other);

  /// True marks the ship as inside a trigger.
  virtual bool ShipEnterTrigger(PlayerPvpShip& other, Collider2D& collider);
  virtual bool ShipEnterTrigger(PlayerShip& other, Collider2D& collider);
  virtual void ShipStayTrigger(PlayerShip& other, Collider2D& collider);
  virtual void SeaNpcEnterTrigger(SeaNpc& /*other*/, Collider2D& /*collider*/) {}
  virtual void ShipExitTrigger(PlayerShip& other, Collider2D& collider);

  virtual void Death(bool /*beKilled*/) { death = true; }
  /// Takes or releases a lock. What can move is at rest while it holds one, and sets out again at
  /// any release that leaves none.
  virtual void Freeze(bool /*isFrozen*/, int /*lockFreeze*/) {}

  /// Where it is now, unlike `position`.
  Vector3 WorldPosition() const { return GetTransform().Position(); }
  float DistanceTo(const Component& other) const;

  std::string ID;  ///< Shared by all objects made from one configuration entry.
  std::string modelName;
  Vector3 position;      ///< Where its creator wants it.
  bool hitBoat = false;  ///< From the start of a contact to its end.
  bool hide = false;     ///< Switched off; applied when it starts.
  bool stage = false;    ///< At rest, for those that keep the mark.
  bool death = false;
  float curryTime = 0;  ///< Engine time, refreshed twice a second.
  FreezeLocks allFreezeStage;

  /// Each is given the other party.
  Event<Ref<SceneObject>> OnTriggerEnter;
  Event<Ref<SceneObject>> OnTriggerStay;
  Event<Ref<SceneObject>> OnTriggerExit;

 protected:
  /// Gives it a `soleID` if it has none, and applies `hide`.
  void OnStart() override;
  void OnFrame() override;

  void MoveToPosition() { GetTransform().SetPosition(position); }

  /// Tells the scripts, with `ID` as the key and `soleID` as the value. Before this returns they
  /// may have killed, frozen or created any sea object, this one included.
  void Report(SeaTriggerCode code, int genre = kNoGenre) const;
  /// The same with its `soleID` as the key and the other's as the value.
  void ReportHit(SeaTriggerCode code, const CollisionModel& other, int genre = kNoGenre) const;
};

}  // namespace velkor
