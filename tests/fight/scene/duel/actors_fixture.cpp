/*
 * Registers the types of the duel's scene and installs one small set of assets that stands for all
 * its actors. One figure carries each bone, slot, skin and animation that the ship, monster and
 * sailor code looks up, and one controller carries the states and their timed calls. The
 * constructor registers the types first, then installs the bundles, and loads "Duel" last so that
 * tests can spawn its prefabs by name.
 */
#include "tests/fight/scene/duel/actors_fixture.h"

#include "fight/engine/duel/duel_rules_types.h"
#include "fight/scene/duel/duel_types.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animation_types.h"
#include "platform/render/render_types.h"

namespace velkor {
namespace {

constexpr char kAtlas[] = R"({"type": "SkeletonAtlas",
  "regions": {"num_0": "dot", "num_5": "dot", "bomb": "dot"}})";

// The marked bones have places of their own, so a test can tell from a coordinate which bone was
// used: x is 3 for the fire, 4 for the leak and 5 for the plain hit. An animation given as a name
// takes over the one it names, so changing the length of "walk" changes them all.
constexpr char kFigure[] = R"({"type": "SkeletonData", "atlases": ["atlas"], "scale": 1,
  "bones": {"hull": {}, "firePoint1": {"parent": "hull", "position": [1, 2]},
            "attackFire1": {"position": [3, 0]}, "attackLeakWater1": {"position": [4, 0]},
            "attack2": {"position": [5, 0]}},
  "slots": {"shuliang": {"bone": "hull"}, "paodan": {"bone": "hull"}},
  "skins": {"default": {"shuliang": {"num_0": {}, "num_5": {}}, "paodan": {"bomb": {}}},
            "A": {}, "B": {}, "C": {}, "D": {}, "E": {}},
  "animations": {"walk": {"duration": 1}, "death": "walk", "roar": "walk", "stand": "walk",
                 "run": "walk", "reng": "walk", "bucketRun": "walk", "bail": "walk",
                 "theBoxWalk": "walk", "aim": "walk", "sleep": "walk", "coverTheEars": "walk",
                 "repairCannonIng": "walk", "repairCannonIng1": "walk"}})";

// Only "cast" and "lash" call into the actor, a tenth of a second after they start.
constexpr char kStates[] = R"({"states": {
  "idle": {}, "death": {}, "attack_L": {}, "attack_R": {},
  "fire": {}, "aim": {}, "broken": {}, "brokenStop": {},
  "cast": {"events": [{"time": 0.1, "call": "CastSkill", "argument": "shout"}]},
  "lash": {"events": [{"time": 0.1, "call": "AttackLeft"}]}}})";

// "Places" has two children on purpose, which lets a test offer more gunners than fit.
constexpr char kCannon[] = R"({
  "Animator": {"controller": "states"},
  "SkinnedMeshRenderer": {},
  "FightShipWeapon": {"rootRole": "Places", "rootFire": "Muzzle", "animator": ".",
                      "leftRole": "Left", "rightRole": "Right", "rolehei": "Hurt", "paodan": "Pile",
                      "skinnedMeshRenderer": "."},
  "children": [{"name": "Places", "children": [{"name": "First"}, {"name": "Second"}]},
               {"name": "Muzzle"}, {"name": "Left", "from": "Figure"},
               {"name": "Right", "from": "Figure"}, {"name": "Hurt", "from": "Figure"},
               {"name": "Pile", "from": "Figure"}]})";

}  // namespace

DuelActorsTest::DuelActorsTest() {
  RegisterRenderTypes(types);
  RegisterAnimationTypes(types);
  RegisterDuelRulesTypes(types);
  RegisterDuelSceneTypes(types);
  Install("FightItems",
          {{"WeaponFire.json", "{}"}, {"EnemyFire.json", "{}"}, {"Enemy_Miss0Hit.json", "{}"}});
  Install("Duel", {{"dot.png", Texture(1, 1).EncodePng()},
                   {"atlas.asset", kAtlas},
                   {"figure.asset", kFigure},
                   {"states.controller", kStates},
                   {"Figure.json", R"({"SkeletonAnimation": {"skeletonData": "figure"}})"},
                   {"Cannon.json", kCannon}});
  LoadTools::LoadAssetBundle("Duel");
}

}  // namespace velkor
