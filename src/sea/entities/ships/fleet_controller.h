#pragma once

#include "platform/physics/contact_listener.h"
#include "sea/entities/collision_model.h"

namespace velkor {

class BattleMapShipMove;
class ShipMove;

/// Makes a column of ships sail exactly the track that their leader sailed.
class FleetController : public Component {
 public:
  static void Describe(TypeBuilder<FleetController>& type);

  /// Does nothing unless `obj` has a `ShipMove`.
  void SetLeader(SceneObject& obj);
  /// At the end of the column, with the model `name` of the bundle `path`.
  void AddFollowShip(const std::string& path, const std::string& name);
  /// The last one, if there is any.
  void RemoveFollowShip();

  int spaceCount = 15;  ///< Recorded points between neighbours.

 private:
  struct Follower {
    Ref<BattleMapShipMove> mover;
    int index = 0;  ///< The first point of the track that it has not been given yet.
  };

  void OnFrame() override;
  void OnLeaderStarted();
  void RecordLeader();
  void SendOn(Follower& follower, int targetIndex);
  void DropOldTrack();
  int Spacing() const { return std::max(spaceCount, 0); }

  Ref<ShipMove> leader;
  std::vector<Vector3> _listPathPoints;  ///< The track that the leader sailed.
  std::vector<Follower> followers;       ///< Front to back.
};

/// A ship of the column. It sets off traps for the player, and reports a monster that rams it.
class FleetShip : public CollisionModel, public ContactListener {
 public:
  static void Describe(TypeBuilder<FleetShip>& type);

  /// The model's own colliders are switched off.
  void LoadModle(const std::string& path, const std::string& name);
  void SeaNpcEnterTrigger(SeaNpc& other, Collider2D& collider) override;

 private:
  void OnContactEnter(Collider2D& other) override;
};

}  // namespace velkor
