#pragma once

#include "sea/entities/collision_model.h"

namespace velkor {

class BattleMapShipPvpMove;
class RoomMessage;
class SpriteRenderer;

/// The base of a room's ships. They touch nothing, and do only what the server's messages say.
class PvpShip : public CollisionModel {
 public:
  /// The states that mean something here; the server has more.
  enum State { Sailing = 1, Halted = 2, Sunk = 3 };

  static void Describe(TypeBuilder<PvpShip>& type);

  /// The server and the scripts give speeds in this many steps to one unit a second.
  static constexpr float kSpeedSteps = 100;

  /// Loads the model `shipAB`, and listens to the connection for messages to `pid`.
  virtual void InitShip(const std::string& pid, int c, const std::string& shipAB, float speed);
  void SetBornPos(float x, float y);
  /// Shows whether it is on the player's side.
  virtual void SetFriendShip(bool v);
  virtual void SetState(int newState);
  /// Forgets where it was going.
  virtual void Stop();
  /// Sets it sailing again after five seconds.
  Routine ImDady();

  std::string shipId;
  int camp = 0;
  int state = 0;
  Ref<SpriteRenderer> spriteCamp;
  Ref<Transform> rootShip;  ///< The model's parent.
  Ref<BattleMapShipPvpMove> shipMove;

 protected:
  void OnStart() override;

  /// A message with its id.
  virtual void Obey(const RoomMessage& message);
  /// It has been put back on the sea.
  virtual void OnReLive();

 private:
  void Listen();
  void Receive(const std::vector<std::string>& fields);
};

}  // namespace velkor
