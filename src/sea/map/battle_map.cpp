/*
 * Sets up the sea scene and keeps its clock. Waking publishes the map as the single instance and
 * builds the registries that look after islands, monsters, currents and the rest; starting then
 * brings up the fog and makes the player's ship clear it. While the game is not paused, frames
 * advance the sea time and run the delayed calls that have come due by it. Scripts reach the map
 * through what Describe registers, and events go back to them through one trigger callback.
 */
#include "sea/map/battle_map.h"

#include <algorithm>

#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/shader.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/currents/ocean_current_mgr.h"
#include "sea/map/fog/fow_system.h"
#include "sea/map/registries/battle_map_effect_mgr.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/registries/battle_map_island_mgr.h"
#include "sea/map/registries/battle_map_monster_mgr.h"
#include "sea/map/registries/battle_map_sea_paths_mgr.h"
#include "sea/map/registries/battle_map_trigger_area_mgr.h"
#include "sea/map/registries/battle_offline_player_mgr.h"
#include "sea/map/sea_space.h"

namespace velkor {

void BattleMap::Describe(TypeBuilder<BattleMap>& type) {
  type.Base<Component>()
      .Field<&BattleMap::rootMonster>("rootMonster", Stored)
      .Field<&BattleMap::rootOfflinePlayer>("rootOfflinePlayer", Stored)
      .Field<&BattleMap::rootIsland>("rootIsland", Stored)
      .Field<&BattleMap::rootUI>("rootUI", Stored)
      .Field<&BattleMap::rootTrigger>("rootTrigger", Stored)
      .Field<&BattleMap::rootObject>("rootObject", Stored)
      .Field<&BattleMap::bounds>("bounds", Stored)
      .Field<&BattleMap::sea>("sea", Stored)
      .Field<&BattleMap::tfFowRender>("tfFowRender", Stored)
      .Field<&BattleMap::cameraDrag>("cameraDrag", Stored)
      .Field<&BattleMap::light>("light", Stored)
      .Field<&BattleMap::objDragBeacon>("objDragBeacon", Stored)
      .Field<&BattleMap::effectShader>("effectShader", Stored)
      .Field<&BattleMap::cameraSea>("cameraSea", Stored | Scripted)
      .Field<&BattleMap::playerShip>("playerShip", Stored | Scripted);

  type.Field<&BattleMap::instance>("instance", Scripted)
      .Field<&BattleMap::seaWith>("seaWith", Scripted)
      .Field<&BattleMap::seaHeight>("seaHeight", Scripted)
      .Field<&BattleMap::_mgrFlotage>("_mgrFlotage", Scripted)
      .Property<&BattleMap::SeaTime>("SeaTime", Scripted)
      .Method<&BattleMap::SetSeaData>("SetSeaData", Scripted, {"seaW", "seaH", "r", "g", "b", "a"})
      .Method<&BattleMap::SetCamp>("SetCamp", Scripted)
      .Method<&BattleMap::SetSeaPause>("SetSeaPause", Scripted)
      .Method<&BattleMap::SetCameraVisible>("SetCameraVisible", Scripted)
      .Method<&BattleMap::AddDelayCall>("AddDelayCall", Scripted, {"time", "id", "timeCallback"})
      .Method<&BattleMap::RemoveDelayCall>("RemoveDelayCall", Scripted)
      .Method<&BattleMap::SetTriggerCallback>("SetTriggerCallback", Scripted)
      .Method<Overload<int, const std::string&, const std::string&, int>(&BattleMap::Trigger)>(
          "Trigger", Scripted, {"type", "key", "value", "genre"});

  DescribeKillAndFreeze(type);
  DescribeQueries(type);
  DescribeRoom(type);
  DescribePlaceCommands(type);
  DescribeFlotageCommands(type);
  DescribeNpcCommands(type);
  DescribePlayerCommands(type);
}

void BattleMap::OnWake() {
  // Set before the registries are made, so that code reaching the map through instance finds it
  // from here on. A map that wakes later takes its place.
  instance = this;
  CreateRegistries();
  FindBounds();
  objDragBeacon->GetTransform().SetPosition(kOutOfSight);
  if (const auto spray = playerShip->GetTransform().Find("Spray")) spray->Owner().SetActive(false);
}

// The scene object owns the registries and the members refer to them, so they are not to be
// deleted through the members or used after the object is gone.
void BattleMap::CreateRegistries() {
  SceneObject& owner = Owner();
  _mgrIsland = owner.Own(std::make_unique<BattleMapIslandMgr>(rootIsland));
  _mgrSeaPath = owner.Own(std::make_unique<BattleMapSeaPathsMgr>());
  _mgrOceanCurrent = owner.Own(std::make_unique<OceanCurrentMgr>(rootTrigger));
  _mgrTriggerArea = owner.Own(std::make_unique<BattleMapTriggerAreaMgr>(rootTrigger));
  _mgrFlotage = owner.Own(std::make_unique<BattleMapFlotageMgr>(rootTrigger));
  _mgrEffect = owner.Own(std::make_unique<BattleMapEffectMgr>(rootTrigger));
  _mgrMonster = owner.Own(std::make_unique<BattleMapMonsterMgr>(rootMonster));
  _mgrOfflinePlayer = owner.Own(std::make_unique<BattleOfflinePlayerMgr>(rootOfflinePlayer));
}

void BattleMap::OnStart() {
  // A fog system that was made later would forget the ship.
  FOWSystem::instance().Startup();
  FOWSystem::AddRevealer(playerShip.Get());
}

void BattleMap::OnFrame() {
  // A pause stops the clock, and the delayed calls with it. A call due in 5 seconds that sits
  // through a pause of 3 runs after 8.
  if (gamePause) return;
  seaTime += Time::Delta();
  RunDueCalls();
}

// Goes from the newest call to the oldest by key, whatever their due times.
void BattleMap::RunDueCalls() {
  for (auto entry = delayCall.end(); entry != delayCall.begin();) {
    --entry;
    if (!entry->second.IsDue(seaTime)) continue;

    // Taken out before it runs, so the action may add or remove calls, even under its own id,
    // without touching the entry in use. Iterators may be stale afterwards, so the place is found
    // again by key. With keys 1, 2 and 3, if 3 runs and adds 4, lower_bound(3) gives 4 and the
    // walk goes on to 2. The added call waits for the next frame, even with a delay of zero.
    const auto due = delayCall.extract(entry);
    if (due.mapped().action) Guarded(due.mapped().action);
    entry = delayCall.lower_bound(due.key());
  }
}

void BattleMap::AddDelayCall(float time, const std::string& id,
                             std::function<void()> timeCallback) {
  // The key is a running number, so calls may share an id without replacing one another. Added at
  // sea time 12 with a time of 3, a call is due at 15.
  delayCall[++addedCalls] = {std::move(timeCallback), id, seaTime + time};
}

// Removes one call, the newest with this id, and leaves older ones in place. An unknown id changes
// nothing. Erasing goes by key because the search yields a reverse iterator, which erase does not
// take.
void BattleMap::RemoveDelayCall(const std::string& id) {
  const auto newest = std::find_if(delayCall.rbegin(), delayCall.rend(),
                                   [&](const auto& entry) { return entry.second.data == id; });
  if (newest != delayCall.rend()) delayCall.erase(newest->first);
}

void BattleMap::Trigger(int type, const std::string& key, const std::string& value, int genre) {
  // A copy, since the script may replace its callback from within.
  const TriggerCallback callback = _triggerCallback;
  // An event that arrives while no callback is set is dropped, not kept for later.
  if (callback) Guarded([&] { callback(type, key, value, genre); });
}

// Hiding the view also halts the game behind it: the clock stops and the ships are frozen. The
// freeze has a lock of its own, so showing the view again does not release what was frozen for
// another reason. The camera leaves the gesture system as well, so that a hidden sea takes no
// input.
void BattleMap::SetCameraVisible(bool v) {
  gamePause = !v;
  FreezeAll(!v, kHiddenViewLock);
  rootUI->Owner().SetActive(v);
  cameraSea->Owner().SetActive(v);
  light->SetEnabled(v);
  if (v) {
    Gestures::Get().AddCamera(*cameraSea);
  } else {
    Gestures::Get().RemoveCamera(cameraSea);
  }
}

}  // namespace velkor
