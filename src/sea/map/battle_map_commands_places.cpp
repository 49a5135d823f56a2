/*
 * Builds the scenery of the sea map for scripts: islands, ports, harbours, camps, paths, currents
 * and trigger circles, then waves, wind, gulls, fog and weather. A command that adds an object
 * loads its prefab and either passes it to a registry, where later commands find it by id, or sets
 * up its component on the spot. A path has to be added before a current that names it, because
 * AddOceanCurrent looks it up at once. Fog depends on how a view size compares with seaWith and,
 * for weather, on the player's own viewSize.
 */
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "sea/entities/flotage/camp_node.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/places/adventure_island_entrance.h"
#include "sea/entities/places/harbour.h"
#include "sea/entities/places/haven.h"
#include "sea/entities/places/is_land.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_trigger_circle.h"
#include "sea/map/currents/ocean_current.h"
#include "sea/map/currents/ocean_current_mgr.h"
#include "sea/map/fog/fow_system.h"
#include "sea/map/overlays/is_land_name.h"
#include "sea/map/overlays/view_decoration.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/registries/battle_map_island_mgr.h"
#include "sea/map/registries/battle_map_sea_paths_mgr.h"
#include "sea/map/registries/battle_map_trigger_area_mgr.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

/// Gulls fly between these depths, above the water.
constexpr float kHighestGull = -3;
// Height runs towards negative z, so the highest flight has the smaller number, and the pair is
// already in low-to-high order for Random::Range.
constexpr float kLowestGull = -0.1f;
constexpr float kSlowestGull = 0.3f;
constexpr float kFastestGull = 1;
constexpr int kGullWaypoints = 10;

// Turns on the shared fog system and its drawing, and returns it so that the caller can raise its
// own flag: enableFog in CreatWarFog, enableFog2 in SetWeather. Neither command turns fog off
// again.
FOWSystem& SwitchFogOn() {
  FOWSystem& fog = FOWSystem::instance();
  fog.enableSystem = true;
  fog.enableRender = true;
  return fog;
}

}  // namespace

// Where braces give names, they follow the C++ parameter order and must change with it.
// SwTriggers, SwOceanCurrent and SwIsland are listed without names and take the stage first, then
// the id.
void BattleMap::DescribePlaceCommands(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::AddIsland>("AddIsland", Scripted,
                                     {"objMoudule", "objName", "id", "isleName", "position",
                                      "offset", "width", "height", "angle", "hideInGame"})
      .Method<&BattleMap::AddNameInfo>("AddNameInfo", Scripted)
      .Method<&BattleMap::LoadIsland>("LoadIsland", Scripted, {"path", "name", "position", "angle"})
      .Method<&BattleMap::AddSeaPort>(
          "AddSeaPort", Scripted,
          {"objMoudule", "objName", "id", "soleId", "position", "activate", "viewSize"})
      .Method<&BattleMap::SetSeaHavenSikn>("SetSeaHavenSikn", Scripted,
                                           {"soleId", "materialPath", "materialName"})
      .Method<&BattleMap::SetHavenIndex>("SetHavenIndex", Scripted)
      .Method<&BattleMap::AddHarbour>("AddHarbour", Scripted,
                                      {"objMoudule", "objName", "id", "soleId", "position",
                                       "namePos", "angle", "bigCircleSize"})
      .Method<&BattleMap::AddCampNode>(
          "AddCampNode", Scripted, {"objMoudule", "objName", "id", "soleId", "position", "angle"})
      .Method<&BattleMap::AddAdventureIslandEntrance>(
          "AddAdventureIslandEntrance", Scripted,
          {"objMoudule", "objName", "id", "soleID", "position", "hideInGame"})
      .Method<&BattleMap::AddPath>("AddPath", Scripted, {"wayName", "pathType", "points"})
      .Method<&BattleMap::AddOceanCurrent>("AddOceanCurrent", Scripted,
                                           {"objMoudule", "objName", "pathID", "hide"})
      .Method<&BattleMap::GetOceanCurrent>("GetOceanCurrent", Scripted)
      .Method<&BattleMap::AddTriggerCricle>("AddTriggerCricle", Scripted,
                                            {"key", "radius", "position", "hideInGame"})
      .Method<&BattleMap::AddMapUI>("AddMapUI", Scripted, {"path", "name", "triggerId"})
      .Method<&BattleMap::RemoveMapUI>("RemoveMapUI", Scripted)
      .Method<&BattleMap::SwTriggers>("SwTriggers", Scripted)
      .Method<&BattleMap::SwOceanCurrent>("SwOceanCurrent", Scripted)
      .Method<&BattleMap::SwIsland>("SwIsland", Scripted)
      .Method<&BattleMap::CreatWave>("CreatWave", Scripted)
      .Method<&BattleMap::CreatWind>("CreatWind", Scripted, {"objMoudule", "objName", "angle"})
      .Method<&BattleMap::CreatSeaMew>("CreatSeaMew", Scripted)
      .Method<&BattleMap::CreatWarFog>("CreatWarFog", Scripted)
      .Method<&BattleMap::SetWeather>("SetWeather", Scripted);
}

// Land

void BattleMap::AddIsland(const std::string& objMoudule, const std::string& objName,
                          const std::string& id, const std::string& isleName, Vector3 position,
                          Vector3 offset, float width, float height, float angle, bool hideInGame) {
  // Ahead of the load, so an offset that is refused leaves no island behind.
  RequireFinite(offset, "an island's name site");
  SceneObject& land = LoadRequired(objMoudule, objName);
  land.SetLayer(Layers::Named(kIslandLayer));
  _mgrIsland->CreatIsle(land, id, isleName, position, offset, width, height, angle, hideInGame);
  // The offset is relative to the island: position (10, 5, 0) with offset (0, -2, 0) puts the
  // label at (10, 3, 0). An unnamed island gets none.
  if (!isleName.empty()) AddNameInfo(position + offset);
}

Ref<SceneObject> BattleMap::AddNameInfo(Vector3 pos) {
  RequireFinite(pos, "a name's position");
  SceneObject& label = LoadRequired(SeaBundles::kLabels, "IslandInfo", rootUI);
  label.GetOrAddComponent<IsLandName>()->SetData(pos);
  return label;
}

// Places land without telling _mgrIsland, so, unlike an island from AddIsland, this one is given
// no id for SwIsland to find it by.
void BattleMap::LoadIsland(const std::string& path, const std::string& name, Vector3 position,
                           float angle) {
  RequireFinite(position, "an island's position");
  Transform& land = LoadRequired(path, name, rootIsland).GetTransform();
  land.SetPosition(position);
  // The turn is about z alone, in degrees, so the land stays flat in the x-y plane of the map.
  land.SetLocalEulerAngles({0, 0, angle});
}

void BattleMap::SwIsland(bool stage, const std::string& id) {
  const Ref<IsLand> island = _mgrIsland->GetIsLandFromId(id);
  // An unknown id is an error here, while SwOceanCurrent and SwTriggers let one pass.
  if (!island) throw Error("there is no island \"{}\"", id);
  island->SwCollisionModel(stage);
}

void BattleMap::AddSeaPort(const std::string& objMoudule, const std::string& objName,
                           const std::string& id, const std::string& soleId, Vector3 position,
                           bool activate, float viewSize) {
  _mgrIsland->CreatPort(LoadRequired(objMoudule, objName), id, soleId, position, activate,
                        viewSize);
}

void BattleMap::SetSeaHavenSikn(const std::string& soleId, const std::string& materialPath,
                                const std::string& materialName) {
  const Ref<Haven> port = _mgrIsland->GetHavenFromId(soleId);
  if (port) port->SetSikn(materialPath, materialName);
}

void BattleMap::SetHavenIndex(const std::string& soleID) {
  if (const Ref<Haven> port = _mgrIsland->GetHavenFromId(soleID)) port->SetHavenStage();
}

Ref<Harbour> BattleMap::AddHarbour(const std::string& objMoudule, const std::string& objName,
                                   const std::string& id, const std::string& soleId,
                                   Vector3 position, Vector3 namePos, float angle,
                                   float bigCircleSize) {
  RequireFinite(namePos, "a harbour's name position");
  SceneObject& node = LoadRequired(objMoudule, objName, rootIsland);
  return _mgrIsland->CreatHarbour(node, id, soleId, position, namePos, angle, bigCircleSize);
}

Ref<CampNode> BattleMap::AddCampNode(const std::string& objMoudule, const std::string& objName,
                                     const std::string& id, const std::string& soleId,
                                     Vector3 position, float angle) {
  SceneObject& node = LoadRequired(objMoudule, objName, rootIsland);
  // Camp nodes hang under rootIsland but are created through the flotage registry, not the island
  // one.
  return _mgrFlotage->CreatCampNode(node, id, soleId, position, angle);
}

Ref<SceneObject> BattleMap::AddAdventureIslandEntrance(const std::string& objMoudule,
                                                       const std::string& objName,
                                                       const std::string& id,
                                                       const std::string& soleID, Vector3 position,
                                                       bool hideInGame) {
  RequireFinite(position, "an entrance's position");
  SceneObject& entrance = LoadRequired(objMoudule, objName, rootObject);
  // No registry is told of the entrance here, so the returned object is the caller's handle on it.
  entrance.AddComponent<AdventureIslandEntrance>()->Init(id, soleID, position, hideInGame);
  return entrance;
}

// Paths, currents and trigger circles

void BattleMap::AddPath(const std::string& wayName, int pathType,
                        const std::vector<Vector3>& points) {
  _mgrSeaPath->CreatPath(wayName, pathType, points);
}

void BattleMap::AddOceanCurrent(const std::string& objMoudule, const std::string& objName,
                                const std::string& pathID, bool hide) {
  // A missing path skips the load, which leaves band empty too; that is why testing band alone is
  // enough before path->path is read.
  const SeaPathInfo* path = _mgrSeaPath->GetPath(pathID);
  const Ref<SceneObject> band = path ? LoadUnder(objMoudule, objName) : nullptr;
  if (band) _mgrOceanCurrent->AddOceanCurrent(*band, pathID, path->path, waterColor, hide);
}

Ref<OceanCurrent> BattleMap::GetOceanCurrent(const std::string& id) const {
  return _mgrOceanCurrent->GetOceanCurrentFromId(id);
}

void BattleMap::SwOceanCurrent(bool stage, const std::string& id) {
  if (const Ref<OceanCurrent> current = GetOceanCurrent(id)) current->SwCollisionModel(stage);
}

void BattleMap::AddTriggerCricle(const std::string& key, float radius, Vector3 position,
                                 bool hideInGame) {
  // The circle has to exist before AddMapUI, RemoveMapUI or SwTriggers is called for it, since
  // they do nothing for an id that isn't found.
  SceneObject& circle = LoadRequired(SeaBundles::kMap, "BattleMapTriggerCircle");
  _mgrTriggerArea->CreatSeaTrigger(circle, key, radius, position, hideInGame);
}

void BattleMap::AddMapUI(const std::string& path, const std::string& name,
                         const std::string& triggerId) {
  if (const auto circle = _mgrTriggerArea->GetTriggerFromId(triggerId)) {
    circle->CreatMapUI(path, name);
  }
}

void BattleMap::RemoveMapUI(const std::string& triggerId) {
  if (const auto circle = _mgrTriggerArea->GetTriggerFromId(triggerId)) circle->RemoveMapUI();
}

void BattleMap::SwTriggers(bool stage, const std::string& id) {
  if (const auto circle = _mgrTriggerArea->GetTriggerFromId(id)) circle->SwCollisionModel(stage);
}

// Dressing

void BattleMap::CreatWave(const std::string& objMoudule, const std::string& objName) {
  // Init is given the dereferenced camera, so cameraSea has to be set before this or CreatWind is
  // called.
  LoadRequired(objMoudule, objName, rootIsland).GetOrAddComponent<Wave>()->Init(*cameraSea);
}

void BattleMap::CreatWind(const std::string& objMoudule, const std::string& objName, float angle) {
  LoadRequired(objMoudule, objName, rootIsland).GetOrAddComponent<Wind>()->Init(*cameraSea, angle);
}

// Sets one gull flying between random points at a random speed, so repeated calls give gulls that
// differ in route and pace.
void BattleMap::CreatSeaMew(const std::string& objMoudule, const std::string& objName) {
  const auto somewhere = [this] {
    // x is drawn between -seaWith and seaWith, so seaWith is half the width: 100 gives a map about
    // 200 wide, centred on the origin.
    return Vector3{static_cast<float>(Random::Range(-seaWith, seaWith)),
                   static_cast<float>(Random::Range(-seaHeight, seaHeight)),
                   Random::Range(kHighestGull, kLowestGull)};
  };
  SceneObject& gull = LoadRequired(objMoudule, objName);
  gull.GetTransform().SetParent(rootIsland);
  gull.GetTransform().SetPosition(somewhere());

  ShipMove& flight = *gull.AddComponent<ShipMove>();
  flight.closeLoop = true;
  flight.loopType = ShipMove::LoopType::random;
  flight.speed = Random::Range(kSlowestGull, kFastestGull);
  // Sized up front, because generate overwrites existing elements and would do nothing to an empty
  // vector.
  std::vector<Vector3> waypoints(kGullWaypoints);
  std::ranges::generate(waypoints, somewhere);
  flight.SetPath(waypoints);
}

void BattleMap::CreatWarFog(float viewSize) {
  // A view at least as large as seaWith needs no fog. With seaWith at 100, a viewSize of 60
  // switches it on and 100 does not; a later, wider view leaves fog that is already on.
  if (viewSize < static_cast<float>(seaWith)) SwitchFogOn().enableFog = true;
  // Stored whether or not fog came on, and read by SetWeather.
  playerShip->viewSize = viewSize;
}

void BattleMap::SetWeather(float viewSize, const std::string& particleEffect) {
  // The second fog needs a player view above zero, which CreatWarFog can set, so that call belongs
  // first. The viewSize passed here is compared and not stored.
  if (viewSize < static_cast<float>(seaWith) && playerShip->viewSize > 0) {
    SwitchFogOn().enableFog2 = true;
  }
  if (!particleEffect.empty()) {
    // Hung on the camera, so the particles travel with the view; the result is not needed
    // afterwards.
    LoadUnder(SeaBundles::kFloating, particleEffect, cameraSea->GetTransform());
  }
}

}  // namespace velkor
