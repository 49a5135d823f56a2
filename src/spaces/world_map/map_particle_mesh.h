#pragma once

#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class ParticleSystem;

/// Gives the particles of its object the shape of a polygon.
class MapParticleMesh : public Component {
 public:
  static void Describe(TypeBuilder<MapParticleMesh>& type);

  Ref<ParticleSystem> particle;   ///< For content only.
  std::vector<Vector3> Vertexes;  ///< Filled as a fan from the first.

 private:
  void OnStart() override;
};

}  // namespace velkor
