/*
 * Builds a mesh from the stored corner points at start and gives it to the particle system on the
 * same object.
 */
#include "spaces/world_map/map_particle_mesh.h"

#include "platform/core/type_builder.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"

namespace velkor {

void MapParticleMesh::Describe(TypeBuilder<MapParticleMesh>& type) {
  type.Base<Component>()
      .Field<&MapParticleMesh::particle>("particle", Stored)
      .Field<&MapParticleMesh::Vertexes>("Vertexes", Stored);
}

void MapParticleMesh::OnStart() {
  std::vector<int> fan;
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
  for (int last = 2; last < std::ssize(Vertexes); ++last) {
    fan.insert(fan.end(), {0, last - 1, last});
  }
  const Ref<Mesh> mesh = Owner().Own(std::make_unique<Mesh>());
  mesh->SetVertices(Vertexes);
  mesh->SetTriangles(std::move(fan));
  GetComponent<ParticleSystem>()->mesh = mesh;
}

}  // namespace velkor
