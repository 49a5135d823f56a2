/*
 * Lets scripts place floating objects, effects and speech bubbles on the sea map. The code loads a
 * prefab and hands it to the flotage or effect registry, where sole ids find it later, or, for
 * sliders and bubbles, fills in the prefab's own component under rootUI. A floating object can
 * also be given a ShipMove and sent along one of the map's sea paths. An id that no floating
 * object or speaker answers to ends the command without an error.
 */
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/flotage/camp_flotage.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"
#include "sea/map/overlays/battlemap_slider.h"
#include "sea/map/overlays/dialog_box.h"
#include "sea/map/registries/battle_map_effect_mgr.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/registries/battle_map_sea_paths_mgr.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

DialogBox& LoadBubble(Ref<Transform> parent) {
  return *LoadRequired(SeaBundles::kLabels, "DialogBox", parent).GetComponent<DialogBox>();
}

}  // namespace

// DelFloat and Talk are overloaded, so Overload names the one meant. Both forms of Talk share a
// script name and differ in their argument count, four against five; the DelFloat that takes a
// Flotage is not offered to scripts.
void BattleMap::DescribeFlotageCommands(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::AddFlotage>(
          "AddFlotage", Scripted,
          {"objMoudule", "objName", "id", "soleID", "position", "hideInGame"})
      .Method<&BattleMap::AddRandomFlotage>("AddRandomFlotage", Scripted,
                                            {"objMoudule", "objName", "id", "soleID", "type"})
      .Method<&BattleMap::AddFlotageSlider>("AddFlotageSlider", Scripted,
                                            {"soleID", "prograss", "increase"})
      .Method<&BattleMap::SetFlotageToMove>("SetFlotageToMove", Scripted,
                                            {"sole", "pathID", "moveType", "speed"})
      .Method<&BattleMap::SwFloat>("SwFloat", Scripted)
      .Method<&BattleMap::SwDesigneeTrigger>("SwDesigneeTrigger", Scripted,
                                             {"soleID", "triggerName", "stage"})
      .Method<Overload<const std::string&>(&BattleMap::DelFloat)>("DelFloat", Scripted)
      .Method<&BattleMap::CreatEffectAtPoint>("CreatEffectAtPoint", Scripted,
                                              {"objMoudule", "objName", "soleID", "position"})
      .Method<&BattleMap::CreatEffectAtUnit>(
          "CreatEffectAtUnit", Scripted, {"objMoudule", "objName", "unitID", "soleID", "npcType"})
      .Method<&BattleMap::DestroyEffect>("DestroyEffect", Scripted)
      .Method<&BattleMap::GetEffectFromSoleID>("GetEffectFromSoleID", Scripted)
      .Method<Overload<const std::string&, const std::string&, float, int>(&BattleMap::Talk)>(
          "Talk", Scripted, {"soleID", "content", "duration", "dir"})
      .Method<Overload<float, float, const std::string&, float, int>(&BattleMap::Talk)>(
          "Talk", Scripted, {"x", "y", "content", "duration", "dir"});
}

// Floating objects

void BattleMap::AddFlotage(const std::string& objMoudule, const std::string& objName,
                           const std::string& id, const std::string& soleID, Vector3 position,
                           bool hideInGame) {
  // LoadUnder can come back empty, so a bad name costs a warning and no object; AddRandomFlotage
  // uses LoadRequired, which returns a reference and leaves nothing to test.
  const Ref<SceneObject> object = LoadUnder(objMoudule, objName);
  if (!object) return Log::Warning("不存在Flotage {}  objName {}", objMoudule, objName);
  _mgrFlotage->CreatSeaFlotage(*object, id, soleID, position, hideInGame);
}

void BattleMap::AddRandomFlotage(const std::string& objMoudule, const std::string& objName,
                                 const std::string& id, const std::string& soleID, int type) {
  _mgrFlotage->CreatRandomSeaFlotage(LoadRequired(objMoudule, objName), id, soleID, type);
}

Ref<BattlemapSlider> BattleMap::AddFlotageSlider(const std::string& soleID, float prograss,
                                                 float increase) {
  const Ref<Flotage> flotage = DesigneeFloat(soleID);
  if (!flotage) return nullptr;
  SceneObject& bar = LoadRequired(SeaBundles::kMap, "UIBattlemapSlider", rootUI);
  // The bar is placed here once; SetData is given no flotage to follow.
  bar.GetTransform().SetPosition(flotage->WorldPosition());
  const Ref<BattlemapSlider> slider = bar.GetComponent<BattlemapSlider>();
  slider->SetData(prograss, increase);
  return slider;
}

Ref<SceneObject> BattleMap::SetFlotageToMove(const std::string& sole, const std::string& pathID,
                                             int moveType, float speed) {
  const Ref<Flotage> flotage = DesigneeFloat(sole);
  if (!flotage) {
    Log::Warning("{}不存在", sole);
    return nullptr;
  }
  const SeaPathInfo* path = WarnUnless(_mgrSeaPath->GetPath(pathID), pathID);
  if (!path) return nullptr;
  // Taken before the mover is added, so a path without points throws and leaves the flotage as it
  // was.
  const Vector3 first = PointOf(*path, 0);

  // A second call finds the ShipMove of the first and gives it new settings, rather than adding
  // another.
  ShipMove& mover = *flotage->Owner().GetOrAddComponent<ShipMove>();
  mover.closeLoop = true;
  // The cast checks nothing, so moveType has to be a LoopType value.
  mover.loopType = static_cast<ShipMove::LoopType>(moveType);
  mover.speed = speed;
  mover.SetPath(path->path);
  // The flotage jumps to the start of the path, and is there before MoveImmediate is called.
  flotage->GetTransform().SetPosition(first);
  mover.MoveImmediate();
  return nullptr;
}

void BattleMap::SwFloat(bool stage, const std::string& id) {
  if (const Ref<Flotage> flotage = DesigneeFloat(id)) flotage->SwCollisionModel(stage);
}

void BattleMap::SwDesigneeTrigger(const std::string& soleID, const std::string&, bool) {
  const Ref<Flotage> flotage = DesigneeFloat(soleID);
  if (!flotage) return;
  const Ref<CampFlotage> campObject = flotage.As<CampFlotage>();
  // An unknown id is passed over above, but a flotage of another type is an error that names the
  // id and the type found.
  if (!campObject) throw Error("\"{}\" is a {}, not a CampFlotage", soleID, flotage->Type().name);
  campObject->bigCircleCollider2D->SetEnabled(false);
}

void BattleMap::DelFloat(const std::string& id) {
  if (const Ref<Flotage> flotage = DesigneeFloat(id)) DelFloat(*flotage);
}

void BattleMap::DelFloat(Flotage& flotage) {
  // Off the list first, so nothing run by Death can find the flotage in allFlotage.
  _mgrFlotage->allFlotage.Remove(flotage);
  flotage.Death(true);
}

// Effects

Ref<SceneObject> BattleMap::CreatEffectAtPoint(const std::string& objMoudule,
                                               const std::string& objName,
                                               const std::string& soleID, Vector3 position) {
  const Ref<SceneObject> effect = LoadUnder(objMoudule, objName);
  if (effect) _mgrEffect->AddEffectAtPoint(*effect, soleID, position);
  return effect;
}

// Hangs an effect on a ship. An NPC that is found takes it; otherwise it goes to the player, but
// only if npcType says so, and any other case returns before the load.
Ref<SceneObject> BattleMap::CreatEffectAtUnit(const std::string& objMoudule,
                                              const std::string& objName,
                                              const std::optional<std::string>& unitID,
                                              const std::optional<std::string>& soleID,
                                              int npcType) {
  const Ref<SeaNpc> npc = unitID ? FindNpc(*unitID, npcType) : nullptr;
  if (!npc && npcType != kPlayerType) return nullptr;

  // The player's effect hangs under noRateNode, an NPC's under its own transform.
  const Ref<Transform> unit = npc ? npc->GetTransform() : playerShip->noRateNode;
  SceneObject& effect = LoadRequired(objMoudule, objName, unit);
  if (npc) npc->effect = effect.GetTransform();
  _mgrEffect->AddEffectAtUnit(effect, soleID.value_or(""));
  return effect;
}

void BattleMap::DestroyEffect(const std::string& soleID) {
  _mgrEffect->DelEffect(soleID);
}

Ref<SceneObject> BattleMap::GetEffectFromSoleID(const std::string& soleID) const {
  return _mgrEffect->GetEffectFromId(soleID);
}

// Speech bubbles

Ref<SceneObject> BattleMap::Talk(const std::string& soleID, const std::string& content,
                                 float duration, int dir) {
  // A monster that is missing or switched off gives way to an offline player with the same id, and
  // the player's own id overrides both. With no speaker there is no bubble.
  Ref<CollisionModel> speaker = DesigneeMonster(soleID);
  if (!speaker || !speaker->Owner().IsActive()) speaker = DesigneeOffLinePlayer(soleID);
  if (soleID == PlayerShip::kSoleID) speaker = playerShip;
  if (!speaker) return nullptr;

  DialogBox& bubble = LoadBubble(rootUI);
  // Set before SetData runs. The Talk that takes coordinates leaves target alone, as it has no
  // speaker.
  bubble.target = speaker->GetTransform();
  bubble.SetData(content, duration, dir, speaker->WorldPosition());
  return bubble.Owner();
}

Ref<SceneObject> BattleMap::Talk(float x, float y, const std::string& content, float duration,
                                 int dir) {
  const Vector3 place{x, y, 0};
  // Tested before the load, so a NaN or infinite coordinate leaves no bubble behind.
  RequireFinite(place, "a bubble's position");
  DialogBox& bubble = LoadBubble(rootUI);
  bubble.SetData(content, duration, dir, place);
  return bubble.Owner();
}

}  // namespace velkor
