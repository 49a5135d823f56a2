#pragma once

#include "sea/map/registries/sea_list.h"
#include "sea/map/registries/sea_registry.h"

namespace velkor {

class OffLinePlayer;
class TradePlayer;

/// The registry of offline players' ships and trade ships.
class BattleOfflinePlayerMgr : public SeaRegistry {
 public:
  using SeaRegistry::SeaRegistry;

  /// In both, the caller fills in `soleID` and the rest afterwards.
  Ref<OffLinePlayer> CreateOffLinePlayer(SceneObject& mode, const std::string& id,
                                         const std::vector<Vector3>& path, float speed,
                                         Vector3 pos);
  Ref<TradePlayer> CreateTradePlayer(SceneObject& mode, const std::string& id,
                                     const std::vector<Vector3>& path, float speed, Vector3 pos,
                                     const std::vector<std::string>& viceFleet);

  /// Both go by `soleID`. The first skips hidden ships, which so escape killing and freezing.
  Ref<OffLinePlayer> GetPlayerFromId(const std::string& id) const;
  Ref<TradePlayer> GetTradePlayerFromId(const std::string& id) const;
  std::vector<Ref<OffLinePlayer>> GetAllOffLinePlayerNearPos(Vector3 pos, float dis) const;
  std::vector<Ref<TradePlayer>> GetAllTradePlayerNearPos(Vector3 pos, float dis) const;

  /// Nothing reads these.
  int offWayIndex = -1;
  int tradeIndex = -1;
  SeaList<OffLinePlayer> allOffLinePlayer;
  SeaList<TradePlayer> allTradePlayer;
};

}  // namespace velkor
