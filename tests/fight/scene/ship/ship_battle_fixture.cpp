/*
 * Sets up a small ship battle out of templates written as text: a deck with two cannons and two
 * accident places against one enemy ship. The constructor installs the bundles, opens the scene,
 * then raises the reports that bring in the ships and cannons. The helpers after it raise one kind
 * of report each and deliver it, so the scene has reacted when they return. Positions and
 * durations in these texts are what the tests for alerts and sailors measure against.
 */
#include "tests/fight/scene/ship/ship_battle_fixture.h"

#include "platform/animation/skeleton/skeleton_animation.h"

namespace velkor {
namespace {

// An animation given as a name shares the settings of the one named, so all last 0.5 seconds. The
// list has to contain the names that the sailor tests expect to see.
constexpr char kFigureData[] = R"({
  "type": "SkeletonData", "bones": {"root": {}},
  "skins": {"A": {}, "B": {}, "C": {}, "D": {}, "E": {}},
  "animations": {"run": {"duration": 0.5}, "walk": "run", "theBoxWalk": "run", "bucketRun": "run",
                 "bail": "run", "repairCannonIng": "run", "treat": "run", "fall": "run",
                 "fall1": "run", "reng": "run"}
})";

// "fire3" lasts 0.2 seconds and then passes to "fire1" by itself; the other states have no way out
// of their own.
constexpr char kController[] = R"({"states": {
  "idle": {}, "fire": {}, "broken": {}, "brokenStop": {}, "Die": {}, "fire1": {},
  "fire3": {"length": 0.2, "transitions": [{"to": "fire1", "atEnd": true}]}
}})";

// Used for both cannons through "from". Its controller comes from the rolenpc_luliya bundle, which
// is why the Fight3D bundle names that one as a dependency.
constexpr char kStation[] = R"({
  "FightSCCannonRole": {"animator": ".", "objFireEffectPosition": "Muzzle", "ui": "Ring",
                        "skeletonAnimator": "Gunner", "roleAnimator": "Gunner"},
  "Animator": {"controller": "rolenpc_luliya:luliya_Controller"},
  "children": [
    {"name": "Muzzle", "Transform": {"localPosition": [0, 1, 0]}},
    {"name": "Gunner", "SkeletonAnimation": {}, "Animator": {}},
    {"name": "Ring", "UIFightWeapon": {"imgCd": "Fill", "objInfo": "Fill"},
     "children": [{"name": "Fill", "RectTransform": {}, "Image": {}}]}
  ]
})";

// The x values are the ones sailors run to: cannons at -8 and 5, accidents at 1 and 3. The order
// in listAccidentPosition gives the index in a report, so 0 is "One" and 1 is "Three".
constexpr char kScene[] = R"({
  "Fight3D": {"rootUI": "UI", "rootFight": ".", "listBattlefield": ["Own", "Enemy"]},
  "children": [
    {"name": "UI"},
    {"name": "Own", "FightSCBattlefield": {"id": 1, "ship": "."},
     "FightSCShipDeck": {"listCannon": ["Port", "Starboard"],
                         "listAccidentPosition": ["One", "Three"]},
     "children": [
       {"name": "Port", "from": "Station", "Transform": {"localPosition": [-8, 0, 2]}},
       {"name": "Starboard", "from": "Station", "Transform": {"localPosition": [5, 0, 2]}},
       {"name": "One", "Transform": {"localPosition": [1, 0, 0]}},
       {"name": "Three", "Transform": {"localPosition": [3, 0, 0]}}]},
    {"name": "Enemy", "Transform": {"localPosition": [0, 0, 69]}, "FightSCBattlefield": {"id": 2}}
  ]
})";

// "Hits" serves as the root for both hits and waves, with a single place in it, while the guns
// have two.
constexpr char kRaider[] = R"({
  "FightSCMonsterInfo": {"animators": ["."], "rootFire": "Guns", "rootHit": "Hits",
                         "rootWave": "Hits", "scale": 2},
  "Animator": {"controller": "rolenpc_luliya:luliya_Controller"},
  "children": [
    {"name": "Guns", "children": [{"name": "A", "Transform": {"localPosition": [1, 0, 0]}},
                                  {"name": "B", "Transform": {"localPosition": [2, 0, 0]}}]},
    {"name": "Hits", "children": [{"name": "A", "Transform": {"localPosition": [0, 1, 0]}}]}
  ]
})";

// "Mark" is both the zone that a press shows and the area whose angle is compared, so a test turns
// the same object that it checks for being active.
constexpr char kDanger[] = R"({
  "RectTransform": {}, "Image": {}, "children": [{"name": "Mark"}, {"name": "Needle"}],
  "UIFightDanger": {"img": ".", "icon": ".", "objZone": "Mark", "tfArea": "Mark",
                    "tfFinger": "Needle", "speed": 3}
})";

// Each step's object also carries that step's icon; the ring is separate, so it can stay hidden
// while the second step is already shown.
constexpr char kShipEvent[] = R"({
  "UIFightShipEvent": {"objStep1": "Call", "icon": "Call", "objStep2": "Work", "icon2": "Work",
                       "img": "Ring"},
  "children": [{"name": "Call", "RectTransform": {}, "Image": {}},
               {"name": "Work", "RectTransform": {}, "Image": {}},
               {"name": "Ring", "RectTransform": {}, "Image": {}}]
})";

// The user ids have to match the sides given to Raise, "us" and "them", and "raider" has to match
// the bundle 3dship_raider. No figure is installed for "unknown", the resource that ann asks for.
constexpr char kInput[] = R"({
  "selfBattleData": {"userData": {"userID": "us"}, "shipData": {},
                     "seamanData": [{"uid": "ann", "Resource": "unknown"}]},
  "enemyBattleData": {"userData": {"userID": "them"}, "shipData": {"Resources": "raider"},
                      "seamanData": [{"uid": "bob"}]}
})";

}  // namespace

ShipBattleTest::ShipBattleTest() {
  Install("rolenpc_luliya", {{"luliya.json", R"({"SkeletonAnimation": {"skeletonData": "data"}})"},
                             {"data.asset", kFigureData},
                             {"luliya_Controller.controller", kController}});
  // The sailors' figure is the luliya one under another name, so it has the same animations.
  Install("rolenpc_NPC_30011", {{"NPC_30011.json", R"({"from": "rolenpc_luliya:luliya"})"}},
          {"rolenpc_luliya"});
  Install("3dship_raider", {{"raider.json", kRaider}}, {"rolenpc_luliya"});
  Install("FightEffects", {{"Ball.json", R"({"FightSCAttackBall": {}})"}});
  Install("ShipDeckSkin", Templates({"Oak", "Pine"}, "{}"));
  Install("FightItems",
          Templates({"WeaponFire", "DeckBroken01", "ShipLeak", "Enemy_Burn_Burn", "Ship_Burn",
                     "Enemy_ShipWave01", "Enemy_ShipWave02", "Enemy_ShipWave03"},
                    "{}"));
  Files scene = Templates({"FightDamageLabel", "FightDamageCritLabel", "FightDamageDebuffLabel",
                           "FightDamageRestoreLabel", "FightDamageSkillLabel"},
                          kLabel);
  scene.insert({{"Station.json", kStation},
                {"Battle.json", kScene},
                {"FightSCShip3D.json", R"({"FightSCShip3D": {"rootShip": "."}})"},
                {"UIFightDanger.json", kDanger},
                {"UIFightShipEvent.json", kShipEvent}});
  Install("Fight3D", scene, {"rolenpc_luliya"});

  // Comes after the installs, since the scene's own template is loaded from them here.
  OpenScene(FightTypeCode::Ship, kInput);
  deck = fight->GetComponentInChildren<FightSCShipDeck>();

  for (const int battlefield : {1, 2}) {
    // Raise returns a reference to the report already in the queue, so the fields set below still
    // reach it. Nothing is delivered in this loop: the first AddCannon sends both ships out, ahead
    // of its cannon.
    auto& ship = battlefield == 1 ? Raise<FightReportFightOnBattlefield>("deck")
                                  : Raise<FightReportFightOnBattlefield>("raider", "them");
    ship.roleType = RoleType::Ship;
    ship.battlefield = battlefield;
    ship.hp = 100;
  }
  AddCannon("port", "ann");
  AddCannon("starboard", "ann");
  AddCannon("bow", "bob", "them");
}

void ShipBattleTest::AddCannon(const std::string& roleId, const std::string& crew,
                               const std::string& side) {
  Raise<FightReportCannonOnBattlefield>(roleId, side).roleUid = crew;
  Deliver();
}

void ShipBattleTest::Fault(const std::string& cannon, CannonEvent event, float seconds) {
  auto& report = Raise<FightReportCannonEvent>(cannon);
  report.battlefieldId = 1;
  report.eventType = event;
  // Counted from before the delivery, so two frames of this time have gone when the helper
  // returns.
  report.endTime = host->time + seconds;
  Deliver();
}

void ShipBattleTest::Accident(int index, ShipEvent event) {
  auto& report = Raise<FightReportShipEvent>("deck");
  // The place is called eventIndex here and index in a rescue; both must carry the same number to
  // mean the same accident.
  report.eventIndex = index;
  report.eventType = event;
  Deliver();
}

void ShipBattleTest::Rescue(int index, ShipEvent event) {
  auto& report = Raise<FightReportShipEventRescue>("deck");
  report.index = index;
  report.eventType = event;
  // Every rescue ends 9 seconds on. The tests for the ring and for the sailors' work rely on this
  // length.
  report.rescueTime = host->time + 9;
  Deliver();
}

std::string ShipBattleTest::AnimationOf(const Component& figure) {
  // Reads track 0, so an animation played on another track would go unnoticed.
  return figure.GetComponent<SkeletonAnimation>()->CurrentAnimation(0);
}

}  // namespace velkor
