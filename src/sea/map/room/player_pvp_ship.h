#pragma once

#include "sea/map/room/pvp_ship.h"

namespace velkor {

class BattleMapShipPvpDrag;

/// A player's ship in a room. The own one carries the control that draws its routes.
class PlayerPvpShip : public PvpShip {
 public:
  static void Describe(TypeBuilder<PlayerPvpShip>& type);

  /// An enemy hides on this layer, which the sea camera must not draw.
  static constexpr int kHiddenLayer = 1;

  void InitShip(const std::string& pid, int c, const std::string& shipAB, float speed) override;
  /// For the own ship only.
  void InitDrag(Ref<SceneObject> objDragBeacon);
  void SetFriendShip(bool v) override;
  void SetState(int newState) override;
  void Stop() override;
  /// Flies the sea camera to it.
  void BringIntoView() const;

  bool isPlayer = false;  ///< It is the own ship.
  bool isRobot = false;
  Ref<BattleMapShipPvpDrag> pvpDrag;
  Ref<SceneObject> objDrag;     ///< Gets that control, and has the collider that a drag starts on.
  Ref<SceneObject> objTip;      ///< Holds the marker of carried supplies.
  Ref<SceneObject> objCompass;  ///< Its +z points home while the own ship carries them.

 private:
  void OnWake() override;
  void OnFrame() override;

  void Obey(const RoomMessage& message) override;
  void OnReLive() override;
  void SetHidden(bool isHidden);
  void SetCarrying(bool isCarrying);
  void DropSupplies();

  bool _isPlayerFriend = false;
};

}  // namespace velkor
