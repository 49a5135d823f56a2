/*
 * Builds a small battle map with a player ship for the sea tests. The constructor registers types,
 * installs bundles, spawns the scene, sizes the sea and creates the ship, in that order, since
 * each stage uses what the earlier ones made. From then on the map's trigger callback writes each
 * event but one kind into `reports`, which tests collect with `TakeReports`, and the helpers add
 * land or floating objects and move the ship.
 */
#include "tests/support/sea_fixture.h"

#include "platform/animation/animation_types.h"
#include "platform/canvas/canvas_types.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_types.h"
#include "platform/render/sprite_renderer.h"
#include "sea/entities/flotage/flotage.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/sea_types.h"

namespace velkor {
namespace {

// Starts inactive, so that the constructor can complete `bounds` before the components wake. In
// the references "." is the object itself, a plain name is a child, and a leading "/" starts from
// the top of the scene.
constexpr char kScene[] = R"({
  "active": false,
  "BattleMap": {
    "rootMonster": "Root", "rootOfflinePlayer": "Root", "rootIsland": "Root", "rootUI": "UI",
    "rootTrigger": "Root", "rootObject": "Root", "bounds": "Bounds", "sea": "Water",
    "tfFowRender": "Fog", "cameraSea": "Camera", "cameraDrag": "Camera", "light": "Light",
    "playerShip": "Player", "objDragBeacon": "Beacon"
  },
  "MessageManager": {},
  "children": [
    {"name": "Root"}, {"name": "UI"}, {"name": "Fog"}, {"name": "Beacon"},
    {"name": "Light", "Light": {}},
    {"name": "Water", "MeshRenderer": {}},
    {"name": "Route", "MeshRenderer": {}, "BattleMapShipDragLine": {}},
    {"name": "Camera", "Transform": {"localPosition": [0, 0, -8]},
     "Camera": {}, "BattleMapCameraDrag": {"zDepth": -8, "minzDepth": -8, "viewTarget": "/Water"}},
    {"name": "Bounds", "children": [
      {"name": "RightBox", "RectCollider": {}}, {"name": "TopBox", "RectCollider": {}},
      {"name": "LeftBox", "RectCollider": {}}, {"name": "ButtomBox", "RectCollider": {}}]},
    {"name": "Player", "Body2D": {}, "ShipMove": {},
     "BattleMapPlayerShipDrag": {"shipMove": ".", "touch": "/Beacon", "customLine": "/Route"},
     "PlayerShip": {"enabled": false, "shipMove": ".", "shipDrag": ".", "dragCircle": "Ring",
                    "noRateNode": "Upright", "objIndicate": ["Arrow", null, null, null]},
     "children": [{"name": "Ring"}, {"name": "Upright"}, {"name": "Arrow"}]}
  ]
})";

constexpr char kBody[] = R"({
  "Body2D": {}, "children": [{"name": "circle", "CircleCollider": {"radius": 1}}]
})";
constexpr char kPanel[] = R"({"RectTransform": {}, "Image": {}, "NpcShipInfo": {"imgAlert": "."}})";
constexpr char kFleetShip[] = R"({
  "Body2D": {}, "CircleCollider": {"radius": 0.25}, "FleetShip": {}, "BattleMapShipMove": {}
})";

constexpr int kSides = 4;
// Seconds to step after the ship is created, before a test begins.
constexpr double kUntilTheShipShows = 1.6;

// Adds twelve pieces to `bounds`, after the four boxes from the scene, in the repeating order
// line, side, corner.
void AddFramePieces(Transform& bounds) {
  for (int side = 0; side < kSides; ++side) {
    SceneObject::Create("Line", bounds)->AddComponent<MeshRenderer>();
    SceneObject::Create("Side", bounds)->AddComponent<SpriteRenderer>();
    SceneObject::Create("Corner", bounds)->AddComponent<SpriteRenderer>();
  }
}

}  // namespace

SeaTest::SeaTest() {
  for (const auto add : {RegisterAnimationTypes, RegisterCanvasTypes, RegisterPhysicsTypes,
                         RegisterRenderTypes, RegisterSeaTypes}) {
    add(types);
  }
  InstallContent();

  const Ref<SceneObject> scene = Spawn(kScene);
  map = scene->GetComponent<BattleMap>();
  player = map->playerShip;
  AddFramePieces(*map->bounds);
  // Only now, with the frame pieces in place, does the map become active.
  scene->SetActive(true);

  map->SetTriggerCallback([this](int code, std::string key, std::string value, int genre) {
    // Returns before both the record and `answer`, so this code reaches neither.
    if (SeaTriggerCode{code} == SeaTriggerCode::StayInAlert) return;
    // Code 3, key "a", value "b" and genre 0 become "3 a b 0"; an empty key leaves two spaces in a
    // row.
    reports.push_back(fmt::format("{} {} {} {}", code, key, value, genre));
    // Runs after the report is stored, so an answer that causes further triggers finds the reports
    // in order. Without an answer set, the event is just recorded.
    if (answer) answer(SeaTriggerCode{code});
  });
  SizeSea();
  map->CreatPlayerShip("", kModel, {}, 1, false);
  StepSeconds(kUntilTheShipShows);
}

// Holds the assets that the map loads by name. A failed load logs an error, which fails a test
// that does not take it, so even assets whose content does not matter are present as "{}".
void SeaTest::InstallContent() {
  Install("3dship_boat", {{"boat.json", R"({"CircleCollider": {"radius": 0.25}})"}});
  Install("Sea", {{"ship.json", kBody},
                  {"land.json", R"({"RectCollider": {}})"},
                  {"dinghy.json", "{}"},
                  {"shuihua.json", "{}"},
                  {"Shangmao.json", "{}"},
                  {"chushengqipao.json", "{}"}});
  Install("SeaUI", {{"NpcInformation.json", kPanel},
                    {"PlayerShipInfo.json", R"({"PlayerShipInfo": {}})"},
                    {"IslandInfo.json", "{}"}});
  Install("BattleMap", {{"FleetShip.json", kFleetShip},
                        {"BattleMapTriggerCircle.json",
                         R"({"CircleCollider": {}, "BattleMapTriggerCircle": {}})"}});
  Install("BattleMapFloat",
          {{"rewardBox.json", "{}"}, {"playerRewardBox.json", "{}"}, {"Torpedo_bomb.json", "{}"}});
}

void SeaTest::SizeSea() {
  map->SetSeaData(2000, 1200, 0, 0, 1, 1);
}

void SeaTest::AddLand(Vector3 centre, Vector2 size) {
  map->AddIsland("Sea", "land", "land", "", centre, {}, size.x, size.y, 0, false);
  // Sets the same sea size again, so that the sea data is worked out with the new land in place.
  SizeSea();
}

// Creates the object from `json` and gives it to the map, then looks the result up by `soleID`.
// The id therefore has to be unique within a test, or the lookup could find another object.
Ref<Flotage> SeaTest::AddFloating(const std::string& soleID, Vector3 position,
                                  const std::string& json) {
  map->_mgrFlotage->CreatSeaFlotage(*Spawn(json), "f", soleID, position, false);
  return map->DesigneeFloat(soleID);
}

// Puts the ship there without sailing, so nothing on the way is touched. The two steps let the map
// react before the test looks.
void SeaTest::JumpTo(Vector3 position) {
  player->GetTransform().SetPosition(position);
  Step(2);
}

SeaTest::Reports SeaTest::TakeReports() {
  // Leaves the list empty, so each call gives only what was reported since the one before.
  return std::exchange(reports, {});
}

}  // namespace velkor
