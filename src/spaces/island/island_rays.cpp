/*
 * Casts a ray from the main camera through a screen point and gives its first hit on the map's
 * layer, or nothing if there is none.
 */
#include "spaces/island/island_rays.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace velkor {

std::optional<Vector3> MapPointAt(Vector2 screenPoint) {
  const std::vector<Hit3D> hits = Physics::CastRay(Camera::Main()->ScreenPointToRay(screenPoint),
                                                   kIslandRayReach, LayerMask::Of({kMapLayer}));
  if (hits.empty()) return std::nullopt;
  return hits.front().point;
}

}  // namespace velkor
