/*
 * Builds the shared Quad, Plane, Cube and Sphere out of bent grids. `StandardShapes` uses one
 * `ShapeBuilder` for them in turn: sheets are added, then `finish` moves them into a named mesh
 * and leaves the builder empty for the next shape. `Mesh::Find` hands out references into that
 * map, so a change to a mesh shows wherever it is used.
 */
#include <functional>
#include <map>

#include "platform/render/mesh.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr int kSphereSteps = 20;

/// Builds a shape from sheets: grids that are bent into place by their texture coordinates.
class ShapeBuilder {
 public:
  struct Point {
    Vector3 position;
    Vector3 normal;
  };

  // For 20 steps a sheet has 21 * 21 = 441 vertices and 800 triangles. Indices count from the
  // vertices already collected, so several sheets can join in one mesh, as the cube's six do.
  void AddSheet(int steps, const std::function<Point(Vector2 uv)>& place) {
    const int row = steps + 1;
    for (int i = 0; i < row * row; ++i) {
      const int corner = static_cast<int>(uv.size());
      uv.push_back(Vector2{static_cast<float>(i % row), static_cast<float>(i / row)} / steps);
      const Point point = place(uv.back());
      positions.push_back(point.position);
      normals.push_back(point.normal);
      // Points in the last column or row start no cell. With one step only point 0 does, and gives
      // the triangles 0, 2, 3 and 0, 3, 1.
      if (i % row == steps || i / row == steps) continue;
      triangles.insert(triangles.end(), {corner, corner + row, corner + row + 1, corner,
                                         corner + row + 1, corner + 1});
    }
  }

  /// A square of side 1 that faces -z before it is turned, `distance` out from the origin.
  void AddSquare(Vector3 degrees, float distance) {
    const Quaternion turn = Quaternion::Euler(degrees);
    AddSheet(1, [&](Vector2 at) {
      return Point{turn * Vector3(at.x - 0.5f, at.y - 0.5f, -distance), turn * -kForward};
    });
  }

  void MoveInto(Mesh& mesh) {
    // The exchange empties each list, or else the next shape would contain this one too. Vertices
    // go first because `SetTriangles` checks against them.
    mesh.SetVertices(std::exchange(positions, {}));
    mesh.SetTriangles(std::exchange(triangles, {}));
    mesh.SetUv(std::exchange(uv, {}));
    mesh.SetNormals(std::exchange(normals, {}));
  }

 private:
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
};

struct StandardShapes {
  StandardShapes() {
    ShapeBuilder builder;
    const auto finish = [&](const char* name) {
      meshes[name].name = name;
      builder.MoveInto(meshes[name]);
    };
    builder.AddSquare({}, 0);
    finish("Quad");
    builder.AddSquare({90, 0, 0}, 0);
    finish("Plane");
    for (const Vector3 turn :
         {Vector3(), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
      builder.AddSquare(turn, 0.5f);
    }
    finish("Cube");
    builder.AddSheet(kSphereSteps, [](Vector2 at) {
      // The sheet's y runs from the bottom pole at 0 to the top one at 1. Its x of 0 and 1 meet in
      // the same place but stay separate vertices, so the texture can close around the sphere.
      const Vector3 outward = Quaternion::Euler({90 - 180 * at.y, -360 * at.x, 0}) * kForward;
      return ShapeBuilder::Point{outward / 2, outward};
    });
    finish("Sphere");
  }

  std::map<std::string, Mesh> meshes;
};

}  // namespace

Ref<Mesh> Mesh::Find(const std::string& shape) {
  std::map<std::string, Mesh>& meshes = World::Get<StandardShapes>().meshes;
  // Unlike `operator[]`, this adds no empty mesh for an unknown name.
  const auto found = meshes.find(shape);
  return found == meshes.end() ? nullptr : &found->second;
}

}  // namespace velkor
