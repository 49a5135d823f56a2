/*
 * Describes the island's cells and ground to the type system, and builds the mesh of a cell as a
 * fan of six triangles around a centre vertex. The components hold data and do nothing by
 * themselves.
 */
#include "spaces/island/adventure_grid.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"

namespace velkor {

void AdventureGrid::Describe(TypeBuilder<AdventureGrid>& builder) {
  // `color` and `Color` name the same field; only the first is stored, so content holds it once
  // while scripts can use either.
  builder.Base<Component>()
      .Field<&AdventureGrid::ID>("ID", Stored | Scripted)
      .Field<&AdventureGrid::X>("X", Stored | Scripted)
      .Field<&AdventureGrid::Y>("Y", Stored | Scripted)
      .Field<&AdventureGrid::type>("type", Stored | Scripted)
      .Field<&AdventureGrid::gridName>("gridName", Stored | Scripted)
      .Field<&AdventureGrid::gridNote>("gridNote", Stored | Scripted)
      .Field<&AdventureGrid::color>("color", Stored | Scripted)
      .Field<&AdventureGrid::color>("Color", Scripted)
      .Field<&AdventureGrid::Size>("Size", Scripted)
      .Field<&AdventureGrid::spriteRenderer>("spriteRenderer", Stored | Scripted)
      .Field<&AdventureGrid::tModel>("tModel", Stored | Scripted);
}

std::unique_ptr<Mesh> AdventureGrid::CreateHexagonMesh(float radius) {
  constexpr int kCorners = 6;
  std::vector<Vector3> vertices(1);
  std::vector<int> triangles;
  for (int corner = 0; corner < kCorners; ++corner) {
    // The angles fall from 30 degrees in steps of 60, which is clockwise seen from above; the
    // sixth, -270, is the corner at +z.
    const float angle = (30 - 60 * corner) * kDegToRad;
    vertices.emplace_back(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    // Vertex 0 is the centre. The remainder closes the fan, so the last triangle is 0, 6, 1.
    triangles.insert(triangles.end(), {0, corner + 1, (corner + 1) % kCorners + 1});
  }

  auto mesh = std::make_unique<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetUv(std::vector<Vector2>(kCorners + 1));
  mesh->RecalculateNormals();
  return mesh;
}

void AdventureGround::Describe(TypeBuilder<AdventureGround>& type) {
  type.Base<Component>()
      .Field<&AdventureGround::width>("width", Stored)
      .Field<&AdventureGround::height>("height", Stored);
}

}  // namespace velkor
