/*
 * Loads port models in turn. Each frame a component that has not yet asked looks at the ticket its
 * class shares through the world, and once no load is pending there it puts its own in that place.
 * The finished model becomes a child of the component's object and goes to the subclass.
 */
#include "spaces/port/port_npc.h"

#include "frame/load/load_tools.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "spaces/port/port_npc_idle.h"

namespace velkor {
namespace {

/// Tickets rather than counts, because a cleared load queue never answers.
struct PortLoads {
  // Two separate tickets, so that wandering shells and scene figures do not wait for each other.
  LoadTicket ofShells;
  LoadTicket ofScene;
};

}  // namespace

void PortModelLoader::Describe(TypeBuilder<PortModelLoader>& type) {
  type.Base<Component>()
      .Field<&PortModelLoader::assetPath>("assetPath", Stored)
      .Field<&PortModelLoader::assetName>("assetName", Stored);
}

void PortModelLoader::OnFrame() {
  if (_isLoading || !KnowsModel() || SharedLoad().IsPending()) return;
  _isLoading = true;

  // The load can outlast this component, so the callback holds a Ref and tests it before use.
  const Ref<PortModelLoader> self = this;
  const auto place = [self, assets = assetPath + "," + assetName](Ref<SceneObject> model) {
    if (!model) return Log::Info(">>>>>>>>>> LoadPrefab error {}", assets);
    if (!self) return Log::Info(">>>>>>>>>> port npc has been destroyed");
    self->OnModelLoaded(*Instantiate(*model, self->GetTransform()));
  };
  // Storing the ticket is what makes the others of this class wait their turn.
  SharedLoad() = LoadTools::LoadPrefabAsync(assetPath, assetName, place);
}

void PortNpc::Describe(TypeBuilder<PortNpc>& type) {
  type.Base<PortModelLoader>();
}

// Has to run before the shell's first frame, because a shell asks for its model without checking
// that the names are filled in.
void PortNpc::SetData(const std::string& path, const std::string& name) {
  assetPath = path;
  assetName = name;
  Owner().GetOrAddComponent<PortNpcIdle>()->assets = path + "," + name;
}

LoadTicket& PortNpc::SharedLoad() const {
  return World::Get<PortLoads>().ofShells;
}

void PortNpc::OnModelLoaded(SceneObject& model) {
  GetComponent<PortNpcIdle>()->SetAnim(model.GetComponentInChildren<SkeletonAnimation>());
}

void PortNpcLoader::Describe(TypeBuilder<PortNpcLoader>& type) {
  type.Base<PortModelLoader>();
}

LoadTicket& PortNpcLoader::SharedLoad() const {
  return World::Get<PortLoads>().ofScene;
}

}  // namespace velkor
