/*
 * Enters the component types of the sea entities in the type registry through one function, which
 * takes the registry from its caller and keeps nothing itself.
 */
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
#include "sea/sea_types.h"

namespace velkor {

// A new type needs its header included above and its name in one of these lists. A misspelt name
// stops the build, but a forgotten one does not. How the names are split over the calls follows
// their kind: ships, places, floating things, camps.
void RegisterSeaEntityTypes(TypeRegistry& registry) {
  // `MessageManager` is listed because it is a component. The `MessageDispatcher` that it drives
  // is a plain class fetched through `World::Get`, and so has no entry.
  registry.Add<MessageManager, ShipMove, ShipFllowAI, ShipModel, ShipTrigger>();
  registry.Add<PlayerShip, PlayerShipInfo, GuideShip, FleetController, FleetShip>();
  registry.Add<Monster, OffLinePlayer, TradePlayer, ViceFleet, NpcShipInfo>();
  registry.Add<IsLand, Haven, Harbour, AdventureIslandEntrance>();
  registry.Add<SeaFloat, TreasureTrove, Adsorption, FlotageFOWReveale, SeachTreasure>();
  registry.Add<DriftBottle, Shipwrecks, FishArea, FruitArea, AgaArea, Drowner, FalseFlotage,
               Poseidon, SeaTaskPoint, Vortex, Tornado>();
  registry.Add<TrapFlotage, SeaSundries, SeaBomb, SeaPowderKeg>();
  registry.Add<CampNode, CampInformation, StrandedShip, MilitaryMateriel>();
}

}  // namespace velkor
