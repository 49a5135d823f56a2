/*
 * Builds a ribbon mesh from a growing line of points. `AddPoint` fills the way to a new position
 * with even steps, `LinkPoint` turns each step into a quad joined onto `fd`, and `Draw` passes the
 * result to the renderer. `DelStart` takes points and quads off the front, while `listNode` holds
 * how many points each `AddNode` made, so that `DelNode` can take off as many. Nodes work out only
 * if a route is built with `AddNode` throughout.
 */
#include "sea/map/route/battle_map_ship_drag_line.h"

#include "platform/core/type_builder.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr size_t kMostPoints = 100000;

}  // namespace

void BattleMapShipDragLine::Describe(TypeBuilder<BattleMapShipDragLine>& type) {
  type.Base<Component>()
      .Field<&BattleMapShipDragLine::uvScale>("uvScale", Stored)
      .Field<&BattleMapShipDragLine::width>("width", Stored)
      .Field<&BattleMapShipDragLine::minDis>("minDis", Stored);
}

void BattleMapShipDragLine::AddPoint(Vector3 pos) {
  RequireFinite(pos, "a ribbon's point");
  // A lone point has no direction, so the first quad comes with the second point.
  if (points.empty()) return points.push_back(pos);

  if (points.size() >= 2 && Distance(points.end()[-2], pos) < minDis) {
    points.back() = pos;
    LinkPoint();
    return Draw();
  }

  const Vector3 last = points.back();
  const Vector3 direction = (pos - last).Normalized();
  // Whole steps only: a distance of 0.32 at a spacing of 0.1 gives points at 0.1, 0.2 and 0.3. A
  // move of 0.04 adds none, and the ribbon stays as it is.
  const int count = std::max(ToInt(Distance(last, pos) * (1 / minDis)), 0);
  // Tested before the loop, so a refused point leaves the ribbon unchanged.
  if (points.size() + count > kMostPoints) throw Error("the ribbon {} is too long", Owner().name);
  for (int i = 1; i <= count; ++i) {
    points.push_back(last + direction * (i * minDis));
    LinkPoint();
    ++faceNum;
  }
  if (count > 0) Draw();
}

void BattleMapShipDragLine::AddNode(Vector3 p) {
  const size_t before = points.size();
  AddPoint(p);
  // May be 0, when the position was too near or replaced the last point. `DelNode` then removes
  // the node and no points.
  listNode.push_back(points.size() - before);
}

BattleMapFaceData BattleMapShipDragLine::ToFace(BattleMapInputData& corners) {
  corners.height = Distance(corners.p1(), corners.p2());
  return BattleMapFaceData(corners);
}

void BattleMapShipDragLine::LinkPoint() {
  if (points.size() < 2) return;
  const Vector3 from = points.end()[-2];
  const Vector3 to = points.back();
  const Vector3 left = LeftOf(to - from).Normalized() * HalfWidth();

  BattleMapInputData corners(from - left, from + left, to + left, to - left);
  BattleMapFaceData quad = ToFace(corners);
  const int quadsPerRepeat = std::max(uvScale, 1);
  for (Vector2& uv : quad.uv) {
    // Each quad shows its slice of the texture. With 10 quads to a repeat and `faceNum` 13, u runs
    // from 0.3 to 0.4.
    uv.x = (faceNum % quadsPerRepeat + uv.x) * (1.0f / quadsPerRepeat);
  }

  // With two points the line has just begun, and the new quad replaces one that `DelStart` may
  // have left in sight.
  if (points.size() == 2 || !fd) {
    fd = std::move(quad);
    return;
  }
  // The end of the quad before turns to meet this one.
  fd->p.end()[-2] = corners.p2();
  fd->p.end()[-1] = corners.p1();
  fd = BattleMapFaceData::Join(std::move(*fd), quad);
}

void BattleMapShipDragLine::DelStart() {
  // The final quad is kept, so the last points go without a redraw.
  if (fd && fd->QuadCount() > 1) {
    fd = BattleMapFaceData::DelStart(std::move(*fd));
    Draw();
  }
  if (!points.empty()) points.erase(points.begin());
}

void BattleMapShipDragLine::DelNode() {
  if (listNode.empty()) return Clear();
  for (size_t i = 0; i < listNode.front(); ++i) {
    DelStart();
  }
  listNode.pop_front();
}

void BattleMapShipDragLine::Clear() {
  points.clear();
  listNode.clear();
  fd.reset();
  // The mesh itself is kept in `mesh`, and the next `Draw` hands it back.
  if (const auto renderer = GetComponent<MeshRenderer>()) renderer->mesh = nullptr;
}

void BattleMapShipDragLine::Draw() {
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (renderer && fd) renderer->mesh = WallMesh(*fd);
}

Mesh& BattleMapShipDragLine::WallMesh(const BattleMapFaceData& face) {
  // Made once and owned by the object; later calls refill it.
  if (!mesh) mesh = Owner().Own(std::make_unique<Mesh>());
  mesh->Clear();
  mesh->SetVertices(face.p);
  mesh->SetUv(face.uv);
  mesh->SetTriangles(face.triangle);
  mesh->RecalculateNormals();
  return *mesh;
}

}  // namespace velkor
