/*
 * Creates offline players' ships and trade ships from bare bodies and keeps them in two lists.
 * Launch adds the component and sets the common fields, and Enlist starts and lists the ship.
 */
#include "sea/map/registries/battle_offline_player_mgr.h"

#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/trade_player.h"

namespace velkor {

Ref<OffLinePlayer> BattleOfflinePlayerMgr::CreateOffLinePlayer(SceneObject& mode,
                                                               const std::string& id,
                                                               const std::vector<Vector3>& path,
                                                               float speed, Vector3 pos) {
  // Init runs within Enlist, before the caller can set `soleID`, so it must not depend on that.
  // GetPlayerFromId finds the ship by its sole id only afterwards.
  return Enlist(allOffLinePlayer, Launch<OffLinePlayer>(mode, id, path, speed, pos));
}

Ref<TradePlayer> BattleOfflinePlayerMgr::CreateTradePlayer(
    SceneObject& mode, const std::string& id, const std::vector<Vector3>& path, float speed,
    Vector3 pos, const std::vector<std::string>& viceFleet) {
  TradePlayer& trader = Launch<TradePlayer>(mode, id, path, speed, pos);
  // Filled before Enlist, so that Init can use it.
  trader.viceFleet = viceFleet;
  return Enlist(allTradePlayer, trader);
}

Ref<OffLinePlayer> BattleOfflinePlayerMgr::GetPlayerFromId(const std::string& id) const {
  return allOffLinePlayer.Find(
      [&](const OffLinePlayer& ship) { return !ship.hide && ship.soleID == id; });
}

Ref<TradePlayer> BattleOfflinePlayerMgr::GetTradePlayerFromId(const std::string& id) const {
  // Hidden trade ships are found too, unlike hidden offline players.
  return allTradePlayer.WithSoleId(id);
}

std::vector<Ref<OffLinePlayer>> BattleOfflinePlayerMgr::GetAllOffLinePlayerNearPos(
    Vector3 pos, float dis) const {
  // Measures from the ship's transform, not its `position` field, and includes hidden ships.
  return allOffLinePlayer.Near(pos, dis);
}

std::vector<Ref<TradePlayer>> BattleOfflinePlayerMgr::GetAllTradePlayerNearPos(Vector3 pos,
                                                                               float dis) const {
  return allTradePlayer.Near(pos, dis);
}

}  // namespace velkor
