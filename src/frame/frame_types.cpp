/*
 * Hands the types of the frame layer to the type registry in one call, grouped roughly by area:
 * boot, loading, Lua, SDK and update, then utilities. A new type that scripts or scenes should
 * find needs an entry here besides its own Describe.
 */
#include "frame/frame_types.h"

#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/boot/load_resources_manager.h"
#include "frame/load/assets_async_loader.h"
#include "frame/load/load_component.h"
#include "frame/load/load_tools.h"
#include "frame/load/yarl_loader.h"
#include "frame/lua/lua_components.h"
#include "frame/sdk/clipboard_manager.h"
#include "frame/sdk/sdk_tool.h"
#include "frame/update/ui_game_loading.h"
#include "frame/utils/audio_listener_change.h"
#include "frame/utils/draw_outline.h"
#include "frame/utils/lifetime_components.h"
#include "frame/utils/localization.h"
#include "platform/core/type_registry.h"

namespace velkor {

void RegisterFrameTypes(TypeRegistry& registry) {
  registry.Add<AppBoot, GameConfig, LoadResourcesManager>();
  // LoadTools is no component, but is registered too because its Describe offers static functions
  // to scripts.
  registry.Add<LoadTools, LoadComponent, YarlLoader, AssetsAsyncLoader>();
  registry.Add<LuaUIComponent, LuaSpaceComponent>();
  registry.Add<SdkTool, ClipboardManager, UIGameLoading>();
  registry.Add<Localization, AudioListenerChange, DrawOutline, EmptyComponent, DontDestroyComponent,
               DelayDestroyComponent, DestroyCallbackComponent>();
}

}  // namespace velkor
