/*
 * Shows the update screen when the scene starts, and starts the Lua side once that screen reports
 * that it is complete. OnStart gives the screen LoadCompleHandler, which leads to StartGame.
 * AppBoot::instance must already be set, with a first child under RootUI to hold the screen.
 */
#include "frame/boot/load_resources_manager.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "frame/update/ui_game_loading.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/object_template.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr char kScreenTemplate[] = "UIGameLoading";

}  // namespace

void LoadResourcesManager::Describe(TypeBuilder<LoadResourcesManager>& type) {
  type.Base<Component>();
}

void LoadResourcesManager::OnStart() {
  const Ref<ObjectTemplate> source = BuiltinResources::Load<ObjectTemplate>(kScreenTemplate);
  if (!source) throw Error("the built-in template \"{}\" is missing", kScreenTemplate);
  const Ref<SceneObject> screen =
      Instantiate(source->Root(), AppBoot::instance->RootUI->GetChild(0));
  screen->GetComponent<UIGameLoading>()->SetComplete(LoadCompleHandler);
}

void LoadResourcesManager::StartGame() {
  // The chunk has to run before InitTable, which binds the tables it defines.
  AppBoot::instance->slua->RunLua("main");
  AppBoot::instance->slua->InitTable();
}

}  // namespace velkor
