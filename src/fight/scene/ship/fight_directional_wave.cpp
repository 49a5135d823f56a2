/*
 * Builds a flat grid mesh at its start, then on each frame moves the vertices up and down and
 * hands them to the mesh again. GetHeight reads that same vertex list, so its answer fits the
 * sheet as last updated. The last wave to start takes over `instance`; an earlier one still moves
 * but is no longer asked for heights.
 */
#include "fight/scene/ship/fight_directional_wave.h"

#include "platform/core/error.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr int kMaxSide = 256;

// Makes two triangles for each cell, as indices into the row-by-row vertices. The loops stop one
// short because the last row and column begin no cell. With a width of 3, the first cell has
// `near` 0 and `far` 3, which gives 0, 3, 4 and 0, 4, 1.
std::vector<int> GridTriangles(int width, int height) {
  std::vector<int> triangles;
  for (int column = 0; column < width - 1; ++column) {
    for (int row = 0; row < height - 1; ++row) {
      const int near = column + row * width;
      const int far = near + width;
      triangles.insert(triangles.end(), {near, far, far + 1, near, far + 1, near + 1});
    }
  }
  return triangles;
}

}  // namespace

void FightDirectionalWave::Describe(TypeBuilder<FightDirectionalWave>& type) {
  type.Base<Component>()
      .Field<&FightDirectionalWave::width>("width", Stored)
      .Field<&FightDirectionalWave::height>("height", Stored)
      .Field<&FightDirectionalWave::gridSize>("gridSize", Stored)
      .Field<&FightDirectionalWave::amplitude>("amplitude", Stored)
      .Field<&FightDirectionalWave::angularWaveLength>("angularWaveLength", Stored)
      .Field<&FightDirectionalWave::angularFrequency>("angularFrequency", Stored)
      .Field<&FightDirectionalWave::offset>("offset", Stored)
      .Field<&FightDirectionalWave::uvScale>("uvScale", Stored);
}

void FightDirectionalWave::OnStart() {
  // Fewer than 2 vertices a side would make the uv below divide by zero, and GetHeight divides by
  // `gridSize`.
  if (std::min(width, height) < 2 || std::max(width, height) > kMaxSide || gridSize < 1) {
    throw Error("{}: a wave needs 2 to {} vertices a side, and a gridSize of 1 or more",
                Owner().Path(), kMaxSide);
  }
  instance = this;

  std::vector<Vector2> uv;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      vertices.push_back({float(column) * gridSize, 0, float(row) * gridSize});
      uv.push_back({float(column) / (width - 1), float(row) / (height - 1)});
    }
  }
  mesh = Owner().Own(std::make_unique<Mesh>());
  mesh->SetVertices(vertices);
  mesh->SetUv(std::move(uv));
  mesh->SetTriangles(GridTriangles(width, height));
  Owner().GetOrAddComponent<MeshRenderer>()->mesh = mesh;
}

void FightDirectionalWave::OnFrame() {
  // After a start that threw there is no mesh, and `vertices` is empty.
  if (!mesh) return;
  for (int column = 0; column < width; ++column) {
    // Depends on the column alone, so one sine serves all its rows.
    const float swell =
        std::sin(offset + angularWaveLength * column - Time::Unscaled() * angularFrequency);
    for (int row = 0; row < height; ++row) {
      // Row 0 gets the full swell. With 31 rows, the last one still keeps 1/31 of it.
      vertices[column + row * width].y = (1 - float(row) / height) * amplitude * swell;
    }
  }
  mesh->SetVertices(vertices);
}

float FightDirectionalWave::GetHeight(Vector3 position) {
  if (!instance) return 0;
  const FightDirectionalWave& wave = *instance;
  // Only the position is taken off, so the sheet has to lie unturned and unscaled for the lookup
  // to fit.
  const Vector3 away = position - wave.GetTransform().Position();
  // With a `gridSize` of 2, an x of 5 gives 5 / 2 + 1 = 3, the vertex at x = 6.
  const long column = long{ToInt(away.x)} / wave.gridSize + 1;
  const long row = long{ToInt(away.z)} / wave.gridSize + 1;
  if (column < 0 || column >= wave.width || row < 0 || row >= wave.height) return 0;
  return wave.vertices[column + row * wave.width].y;
}

}  // namespace velkor
