/*
 * Puts floating objects and camp nodes on the sea and finds them again by id, sole id or kind.
 * Each created object goes through Take, which sets its parent, ids and position, then gets its
 * remaining fields, and last goes to Enlist, which starts and lists it. Take refuses an object
 * without the component, so a bare one needs AddFlotageToObj first. Camp nodes share the list with
 * the rest, so the lookups and Hide reach them too.
 */
#include "sea/map/registries/battle_map_flotage_mgr.h"

#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "sea/entities/flotage/camp_flotage.h"
#include "sea/entities/flotage/camp_node.h"
#include "sea/entities/flotage/simple_flotage.h"
#include "sea/entities/flotage/treasure_trove.h"
#include "sea/map/battle_map.h"
#include "sea/map/room/pvp_flotage.h"

namespace velkor {
namespace {

// RandomPos counts from 0 up to and including this, so it draws at most 10002 places.
constexpr int kMostRedraws = 10001;

template <class T>
Ref<Flotage> Add(SceneObject& object) {
  return object.AddComponent<T>();
}

// For a kind whose component the object must already carry. Without it the result is null, which
// AddFlotageToObj passes on.
template <class T>
Ref<Flotage> Existing(SceneObject& object) {
  return object.GetComponent<T>();
}

struct Kind {
  SeaFloat type;
  Ref<Flotage> (*make)(SceneObject&);
  // Without a value the component keeps the size it has.
  std::optional<float> size;
};

constexpr Kind kKinds[] = {
    {SeaFloat::box, Add<TreasureTrove>, 0.5f},
    {SeaFloat::sunken, Add<Shipwrecks>, 0.55f},
    {SeaFloat::drowner, Add<Drowner>, 0.25f},
    {SeaFloat::bottle, Add<DriftBottle>, 0.35f},
    {SeaFloat::vortex, Add<Vortex>, 1.0f},
    {SeaFloat::tornado, Add<Vortex>, 1.0f},
    {SeaFloat::falseFloat, Add<TreasureTrove>, 0.5f},
    {SeaFloat::CampInformation, Existing<CampInformation>, 0.15f},
    {SeaFloat::fish, Add<FishArea>, 1.1f},
    {SeaFloat::swimRing, Add<TreasureTrove>, 0.5f},
    {SeaFloat::mew, Add<TreasureTrove>, 0.5f},
    {SeaFloat::dolphin, Add<TreasureTrove>, 0.5f},
    {SeaFloat::alga, Add<AgaArea>, 1.105f},
    {SeaFloat::barrel, Add<TreasureTrove>, 0.6f},
    {SeaFloat::fruit, Add<FruitArea>, 1.1f},
    {SeaFloat::pvp, Add<PvpFlotage>, std::nullopt},
};

}  // namespace

void BattleMapFlotageMgr::Describe(TypeBuilder<BattleMapFlotageMgr>& type) {
  type.Base<Object>()
      .Method<&BattleMapFlotageMgr::GetFlotageFromId>("GetFlotageFromId", Scripted)
      .Method<&BattleMapFlotageMgr::GetFlotageFromSoleID>("GetFlotageFromSoleID", Scripted);
}

Ref<Flotage> BattleMapFlotageMgr::AddFlotageToObj(SeaFloat type, SceneObject& obj) {
  const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
  if (kind == std::end(kKinds)) return nullptr;

  const Ref<Flotage> flotage = kind->make(obj);
  if (flotage && kind->size) flotage->size = *kind->size;
  return flotage;
}

void BattleMapFlotageMgr::CreatSeaFlotage(SceneObject& mode, const std::string& id,
                                          const std::string& soleID, Vector3 position,
                                          bool hideInGame) {
  Flotage& flotage = Take<Flotage>(mode, id, soleID, position);
  // Set before Enlist, because that calls Init.
  flotage.hide = hideInGame;
  Enlist(allFlotage, flotage);
}

void BattleMapFlotageMgr::CreatRandomSeaFlotage(SceneObject& mode, const std::string& id,
                                                const std::string& soleID, int /*type*/) {
  const Ref<Flotage> flotage = mode.GetComponent<Flotage>();
  // Without a Flotage there is no size to search with. The zero position is then only a filler,
  // since Take refuses the object and throws.
  CreatSeaFlotage(mode, id, soleID, flotage ? RandomPos(flotage->size) : Vector3(), false);
}

Ref<CampNode> BattleMapFlotageMgr::CreatCampNode(SceneObject& node, const std::string& id,
                                                 const std::string& soleId, Vector3 position,
                                                 float angle) {
  CampNode& camp = Take<CampNode>(node, id, soleId, position);
  camp.angle = angle;
  return Enlist(allFlotage, camp);
}

// Draws from a rectangle centred on the origin until a circle of `size` there overlaps no
// collider. A sea 100 wide gives x from -50 to 50. When every draw is blocked, the last one is
// returned although it is occupied, so callers cannot rely on a free place.
Vector3 BattleMapFlotageMgr::RandomPos(float size) const {
  const float halfWidth = static_cast<float>(BattleMap::instance->seaWith / 2);
  const float halfHeight = static_cast<float>(BattleMap::instance->seaHeight / 2);
  Vector2 place;
  for (int redraws = 0; redraws <= kMostRedraws; ++redraws) {
    place = {Random::Range(-halfWidth, halfWidth), Random::Range(-halfHeight, halfHeight)};
    if (Physics::OverlapCircle(place, size).empty()) break;
  }
  return Vector3(place);
}

Ref<Flotage> BattleMapFlotageMgr::GetFlotageFromId(const std::string& id) const {
  return allFlotage.WithId(id);
}

Ref<Flotage> BattleMapFlotageMgr::GetFlotageFromSoleID(const std::string& id) const {
  return allFlotage.WithSoleId(id);
}

Ref<Flotage> BattleMapFlotageMgr::GetFlotageFromType(SeaFloat type) const {
  // With several of one kind, the one listed earliest is returned.
  return allFlotage.Find([type](const Flotage& flotage) { return flotage.Kind() == type; });
}

void BattleMapFlotageMgr::Hide() {
  for (const Ref<Flotage> flotage : allFlotage.All()) {
    flotage->Hide();
  }
}

}  // namespace velkor
