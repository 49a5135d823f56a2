#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ordered_map.h"
#include "platform/core/vector.h"

namespace velkor {

/// The kinds of traffic that may use a path, as bits.
namespace SeaPathType {
inline constexpr int monster = 1;
inline constexpr int offlinePlayer = 2;
inline constexpr int tradePlayerr = 4;
inline constexpr int oceanCurrent = 8;
inline constexpr int other = 16;
inline constexpr int dynamicMonster = 32;
}  // namespace SeaPathType

struct SeaPathInfo {
  std::string id;
  std::vector<Vector3> path;
  int type = 0;      ///< `SeaPathType` bits.
  int useCount = 0;  ///< How often it has been handed out.
};

/// The registry of named waypoint paths. The paths that it hands out live as long as it does.
class BattleMapSeaPathsMgr : public Object {
 public:
  /// A second path of one id is logged and dropped.
  void CreatPath(const std::string& id, int pathType, const std::vector<Vector3>& point);

  /// Counts as a use. Null for an unknown id.
  const SeaPathInfo* GetPath(const std::string& id);
  /// One of the least used that share a bit with `pathType`. Null once all have had ten uses.
  const SeaPathInfo* GetRandomPath(int pathType);
  /// Those that have been handed out exactly so often.
  static std::vector<const SeaPathInfo*> GetPathByUseCount(std::vector<const SeaPathInfo*> paths,
                                                           int useCount);

 private:
  OrderedMap<std::string, SeaPathInfo> ways;
};

}  // namespace velkor
