/*
 * Makes sea objects under a Transform by way of LoadTools, with LoadUnder as the base of the other
 * loaders. LoadUnder and LoadAt can return null, so their callers have to check; LoadRequired and
 * LoadShipBody throw instead, which is why they can return a reference.
 */
#include "sea/entities/sea_content.h"

#include "frame/load/load_tools.h"
#include "platform/core/error.h"

namespace velkor {

Ref<SceneObject> LoadUnder(const std::string& bundle, const std::string& name,
                           Ref<Transform> parent) {
  return LoadTools::LoadGameObject(bundle, name, parent ? &parent->Owner() : nullptr);
}

Ref<SceneObject> LoadAt(const std::string& bundle, const std::string& name, Ref<Transform> parent,
                        Vector3 position) {
  const Ref<SceneObject> object = LoadUnder(bundle, name, parent);
  if (object) object->GetTransform().SetPosition(position);
  return object;
}

SceneObject& LoadRequired(const std::string& bundle, const std::string& name,
                          Ref<Transform> parent) {
  const Ref<SceneObject> object = LoadUnder(bundle, name, parent);
  if (!object) throw Error("the sea needs the template {}:{}", bundle, name);
  return *object;
}

SceneObject& LoadShipBody(Ref<Transform> parent) {
  return LoadRequired(SeaBundles::kSea, "ship", parent);
}

}  // namespace velkor
