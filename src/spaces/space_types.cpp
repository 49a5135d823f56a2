/*
 * Adds the component types of the spaces to the type registry, grouped by port, island, stage map
 * and world map, with the first group holding the general camera and room types. A new component
 * of a space is added to its group here, along with the include of its header.
 */
#include "spaces/space_types.h"

#include "platform/core/type_registry.h"
#include "spaces/cameras/room_cameras.h"
#include "spaces/island/adventure_camera_drag.h"
#include "spaces/island/adventure_grid.h"
#include "spaces/island/adventure_island.h"
#include "spaces/island/adventure_island_space.h"
#include "spaces/port/port_camera_drag.h"
#include "spaces/port/port_decorations.h"
#include "spaces/port/port_npc.h"
#include "spaces/port/port_npc_idle.h"
#include "spaces/port/port_npc_talk.h"
#include "spaces/port/port_space.h"
#include "spaces/stage_map/checkpoint.h"
#include "spaces/stage_map/checkpoint_mgr.h"
#include "spaces/stage_map/checkpoint_ship.h"
#include "spaces/world_map/map_3d.h"
#include "spaces/world_map/map_3d_camera_drag.h"
#include "spaces/world_map/map_particle_mesh.h"
#include "spaces/world_map/map_title.h"

namespace velkor {

void RegisterSpaceTypes(TypeRegistry& registry) {
  registry.Add<CameraDrag, PubSpace, Factions, NavySpace, PirateSpace>();
  // PortModelLoader and PortBubble are not listed: they serve as bases, which the Describe
  // functions of their subclasses name.
  registry.Add<PortSpace, PortCameraDrag, PortNpc, PortNpcLoader, PortNpcIdle, PortNpcTalk,
               PortRewardTaskNpcTalk, PortNpcTowardCamera, portBillboard, PortInstance,
               PortUIFollowTarget>();
  registry.Add<AdventureIsland, AdventureGrid, AdventureGround, AdventureIslandSpace,
               AdventureCameraDrag>();
  // The first two live in the nested namespace and need the qualifier; CheckpointShip does not.
  registry.Add<sea::CheckpointMgr, sea::Checkpoint, CheckpointShip>();
  registry.Add<Map3D, Map3dCameraDrag, MapTitle, MapParticleMesh>();
}

}  // namespace velkor
