/*
 * Starts the fog system with the scene, matches the overlay to `enableRender` each frame, and
 * takes both down at the end.
 */
#include "sea/map/fog/battle_map_fog_system.h"

#include "platform/core/type_builder.h"
#include "sea/map/fog/fow_render.h"
#include "sea/map/fog/fow_system.h"

namespace velkor {

void BattleMapFogSystem::Describe(TypeBuilder<BattleMapFogSystem>& type) {
  type.Base<Component>()
      .Field<&BattleMapFogSystem::objFOWRender>("objFOWRender", Stored)
      .Field<&BattleMapFogSystem::listRevealers>("listRevealers", Stored);
}

void BattleMapFogSystem::Init() {
  FOWSystem::instance().Startup();
  overlay = objFOWRender->GetComponent<FOWRender>();
}

void BattleMapFogSystem::Dispose() {
  // Emptying `overlay` first means that a second Dispose, or a late UpdateRenders, finds no render
  // to touch.
  if (const Ref<FOWRender> render = std::exchange(overlay, nullptr)) {
    render->SetEnabled(false);
    Destroy(render->Owner());
  }
  // The fog system may already be gone, in which case nothing is left to destroy.
  if (const Ref<FOWSystem> fog = FOWSystem::Existing()) fog->DestroySelf();
}

void BattleMapFogSystem::UpdateRenders() {
  const Ref<FOWSystem> fog = FOWSystem::Existing();
  ActivateRender(overlay, fog && fog->enableRender);
}

void BattleMapFogSystem::ActivateRender(Ref<FOWRender> render, bool active) {
  if (render) render->Activate(active);
}

}  // namespace velkor
