/*
 * Creates islands, ports, harbours and sundries, each kind in a list of its own. Ports, harbours
 * and sundries must carry their component already, which Take looks up, while an island gets its
 * component here. In each case the fields are filled before Enlist, which calls Init and then
 * lists the entity.
 */
#include "sea/map/registries/battle_map_island_mgr.h"

#include "sea/entities/flotage/sea_sundries.h"
#include "sea/entities/places/harbour.h"
#include "sea/entities/places/haven.h"
#include "sea/entities/places/is_land.h"
#include "sea/map/sea_space.h"

namespace velkor {

void BattleMapIslandMgr::CreatIsle(SceneObject& land, const std::string& id,
                                   const std::string& isleName, Vector3 position, Vector3 nameSite,
                                   float width, float height, float angle, bool hideInGame) {
  Adopt(land, position);
  land.tag = kIslandTag;
  // Added to the template here, so Take, which refuses an object without the component, does not
  // fit. An island is given no sole id and is found by `ID` alone.
  IsLand& island = *land.AddComponent<IsLand>();
  island.ID = id;
  island.position = position;
  island.modelName = isleName;
  island.hide = hideInGame;
  island.nameSite = nameSite;
  island.size = {width, height, 1};
  island.angles = {0, 0, angle};
  Enlist(allIsLand, island);
}

void BattleMapIslandMgr::CreatPort(SceneObject& port, const std::string& id,
                                   const std::string& soleId, Vector3 position, bool activate,
                                   float viewSize) {
  Haven& haven = Take<Haven>(port, id, soleId, position);
  haven.activate = activate;
  haven.viewSize = viewSize;
  Enlist(allHaven, haven);
}

Ref<Harbour> BattleMapIslandMgr::CreatHarbour(SceneObject& node, const std::string& id,
                                              const std::string& soleId, Vector3 position,
                                              Vector3 namePos, float angle, float smallCircleSize) {
  Harbour& harbour = Take<Harbour>(node, id, soleId, position);
  harbour.angle = angle;
  harbour.namePosition = namePos;
  harbour.smallCircleSize = smallCircleSize;
  return Enlist(allHarbour, harbour);
}

void BattleMapIslandMgr::CreatSundries(SceneObject& sundries, const std::string& id,
                                       const std::string& soleId, Vector3 position,
                                       const std::vector<Vector3>& /*path*/) {
  // Take moves the object under the root, so its parent is remembered first. It is put back before
  // Enlist, so that Init already runs under the final parent.
  const Ref<Transform> parent = sundries.GetTransform().Parent();
  SeaSundries& entity = Take<SeaSundries>(sundries, id, soleId, position);
  sundries.GetTransform().SetParent(parent);
  Enlist(allSundries, entity);
}

Ref<IsLand> BattleMapIslandMgr::GetIsLandFromId(const std::string& id) const {
  return allIsLand.WithId(id);
}

Ref<Haven> BattleMapIslandMgr::GetHavenFromId(const std::string& soleId) const {
  // Ports are matched by `soleID`, whereas islands are matched by `ID`.
  return allHaven.WithSoleId(soleId);
}

}  // namespace velkor
