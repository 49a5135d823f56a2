/*
 * Hands the sea's component types to a TypeRegistry in one function, as template arguments grouped
 * by subject. The includes above are there to declare the types named in the lists, so a new
 * component needs its header here as well as a place in a list. The header merely forward-declares
 * the registry, which spares callers all of these includes.
 */
#include "sea/sea_types.h"

#include "platform/core/type_registry.h"
#include "sea/entities/ai/message_dispatcher.h"
#include "sea/entities/flotage/adsorption.h"
#include "sea/entities/flotage/camp_flotage.h"
#include "sea/entities/flotage/camp_node.h"
#include "sea/entities/flotage/explosives.h"
#include "sea/entities/flotage/flotage_fow_reveale.h"
#include "sea/entities/flotage/sea_sundries.h"
#include "sea/entities/flotage/simple_flotage.h"
#include "sea/entities/flotage/treasure_trove.h"
#include "sea/entities/move/ship_fllow_ai.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/places/adventure_island_entrance.h"
#include "sea/entities/places/harbour.h"
#include "sea/entities/places/haven.h"
#include "sea/entities/places/is_land.h"
#include "sea/entities/ships/fleet_controller.h"
#include "sea/entities/ships/guide_ship.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/npc_ship_info.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/player_ship_info.h"
#include "sea/entities/ships/ship_model.h"
#include "sea/entities/ships/trade_player.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/battle_map_trigger_circle.h"
#include "sea/map/currents/ocean_current.h"
#include "sea/map/edge.h"
#include "sea/map/fog/battle_map_fog.h"
#include "sea/map/fog/battle_map_fog_system.h"
#include "sea/map/fog/fow_render.h"
#include "sea/map/fog/fow_system.h"
#include "sea/map/overlays/battlemap_slider.h"
#include "sea/map/overlays/dialog_box.h"
#include "sea/map/overlays/hud_helpers.h"
#include "sea/map/overlays/is_land_name.h"
#include "sea/map/overlays/sea_move_speed.h"
#include "sea/map/overlays/sea_tri_info.h"
#include "sea/map/overlays/ui_sea.h"
#include "sea/map/overlays/view_decoration.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/room/battle_map_ship_pvp_drag.h"
#include "sea/map/room/battle_map_ship_pvp_move.h"
#include "sea/map/room/npc_pvp_ship.h"
#include "sea/map/room/player_pvp_ship.h"
#include "sea/map/room/pvp_flotage.h"
#include "sea/map/route/battle_map_player_ship_drag.h"
#include "sea/map/route/battle_map_ship_drag_line.h"
#include "sea/map/sea_markers.h"
#include "sea/map/world_map/ui_map.h"
#include "sea/map/world_map/ui_sea_choose.h"

namespace velkor {

// The caller owns the registry and passes it by reference; nothing is kept here after the call.
// The grouping serves the reader: Add takes lists of differing length, here from two types to
// eleven, and no type occurs in two of them.
void RegisterSeaTypes(TypeRegistry& registry) {
  // The names are C++ identifiers, so odd spellings such as ShipFllowAI have to match the class
  // declarations exactly.
  registry.Add<MessageManager, ShipMove, ShipFllowAI, ShipModel, ShipTrigger>();
  registry.Add<PlayerShip, PlayerShipInfo, GuideShip, FleetController, FleetShip>();
  // The first three share their names with the values of NpcType, by which scripts tell
  // computer-run ships apart.
  registry.Add<Monster, OffLinePlayer, TradePlayer, ViceFleet, NpcShipInfo>();
  registry.Add<IsLand, Haven, Harbour, AdventureIslandEntrance>();
  registry.Add<SeaFloat, TreasureTrove, Adsorption, FlotageFOWReveale, SeachTreasure>();
  registry.Add<DriftBottle, Shipwrecks, FishArea, FruitArea, AgaArea, Drowner, FalseFlotage,
               Poseidon, SeaTaskPoint, Vortex, Tornado>();
  registry.Add<TrapFlotage, SeaSundries, SeaBomb, SeaPowderKeg>();
  registry.Add<CampNode, CampInformation, StrandedShip, MilitaryMateriel>();
  registry.Add<BattleMap, BattleMapFlotageMgr, BattleMapCameraDrag>();
  registry.Add<Edge, BattleMapTriggerCircle, OceanCurrent>();
  // All five are declared in sea_markers.h. IsLandName1 is a type apart from the IsLandName added
  // further down, so the two must not be merged.
  registry.Add<BattleMapEffect, BattleMapSeaPath, BattleMapWaveMgr, TaskIndicate, IsLandName1>();
  // PlayerShipDragBase is listed although its own drawing hooks are empty: used by itself it
  // listens to gestures but draws nothing. BattleMapShipMove works as it stands, since its hooks
  // have usable defaults.
  registry
      .Add<PlayerShipDragBase, BattleMapPlayerShipDrag, BattleMapShipDragLine, BattleMapShipMove>();
  registry.Add<PlayerPvpShip, NpcPvpShip, BattleMapShipPvpDrag, BattleMapShipPvpMove, PvpFlotage,
               PvpFlotageDestroyCreateEffect>();
  registry.Add<FOWSystem, FOWRender, BattleMapFogSystem, BattleMapFog>();
  registry.Add<UISea, DialogBox, IsLandName, BattlemapSlider, HudScale, Billboard, TaskTalkAhpla>();
  registry.Add<Wave, Wind, SeaMoveSpeed, SeaTriInfo>();
  // The two differ in what they describe: UIMap marks its fields Scripted as well as Stored,
  // UISeaChoose marks them Stored alone.
  registry.Add<UIMap, UISeaChoose>();
}

}  // namespace velkor
