/*
 * Asks LoadTools for a copy of the template when the component starts, with its own object as the
 * parent; a missing template adds nothing.
 */
#include "frame/load/load_component.h"

#include "frame/load/load_tools.h"
#include "platform/core/type_builder.h"

namespace velkor {

void LoadComponent::Describe(TypeBuilder<LoadComponent>& type) {
  type.Base<Component>()
      .Field<&LoadComponent::path>("path", Stored | Scripted)
      .Field<&LoadComponent::assetName>("assetName", Stored | Scripted);
}

void LoadComponent::OnStart() {
  LoadTools::LoadGameObject(path, assetName, Owner());
}

}  // namespace velkor
