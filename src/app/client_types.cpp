/*
 * Fills a type registry by calling the registration function of one module after another. It keeps
 * no state: the registry belongs to the caller, and each module decides what it adds. The client's
 * constructor calls it once, before the first scene is loaded.
 */
#include "app/client_types.h"

#include "fight/engine/duel/duel_rules_types.h"
#include "fight/engine/fight_rules_types.h"
#include "fight/engine/host/fight_host_types.h"
#include "fight/scene/duel/duel_types.h"
#include "fight/scene/fight_scene_types.h"
#include "frame/frame_types.h"
#include "frame/lua_tools/lua_tools.h"
#include "minigames/minigame_types.h"
#include "net/net_types.h"
#include "platform/animation/animation_types.h"
#include "platform/assets/asset.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas_types.h"
#include "platform/core/type_registry.h"
#include "platform/gesture/gestures.h"
#include "platform/host/movie.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render_types.h"
#include "platform/scene/scene_types.h"
#include "platform/tween/tweens.h"
#include "sea/sea_types.h"
#include "spaces/space_types.h"
#include "ui/ui_types.h"

namespace velkor {

// A new module needs its include above and a call here, or its types stay out of the registry that
// the client uses. Platform modules come first, then the network, the frame and the game's own.
void RegisterClientTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterSceneTypes(registry);
  RegisterAssetTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterGestureTypes(registry);
  RegisterInputTypes(registry);
  RegisterRenderTypes(registry);
  RegisterCanvasTypes(registry);
  RegisterAudioTypes(registry);
  RegisterTweenTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterHostTypes(registry);
  RegisterNetTypes(registry);
  RegisterFrameTypes(registry);
  RegisterUiTypes(registry);
  RegisterMinigameTypes(registry);
  RegisterLuaToolsTypes(registry);
  RegisterSpaceTypes(registry);
  // Fight types are split into rules, host and scene, and duel types into rules and scene, each
  // with a call of its own.
  RegisterFightRulesTypes(registry);
  RegisterFightHostTypes(registry);
  RegisterFightSceneTypes(registry);
  RegisterDuelRulesTypes(registry);
  RegisterDuelSceneTypes(registry);
  RegisterSeaTypes(registry);
}

}  // namespace velkor
