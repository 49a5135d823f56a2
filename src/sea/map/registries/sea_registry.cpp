/*
 * Checks and parents the objects that the registries are given, and disposes of those that they
 * cannot use.
 */
#include "sea/map/registries/sea_registry.h"

#include "sea/entities/move/heading.h"

namespace velkor {

void SeaRegistry::Adopt(SceneObject& object, Vector3 position) const {
  // Refuse does not return, so an object with a NaN or infinite coordinate never gets under the
  // root.
  if (!position.IsFinite()) Refuse(object, "was given a position that is no place");
  object.GetTransform().SetParent(root);
}

void SeaRegistry::AdoptShip(SceneObject& body, Vector3 position) const {
  body.GetTransform().SetLocalEulerAngles(kLaunchAngles);
  Adopt(body, position);
}

void SeaRegistry::Refuse(SceneObject& object, const std::string& reason) {
  object.SetActive(false);
  Destroy(object);
  throw Error("{} {}", object.name, reason);
}

}  // namespace velkor
