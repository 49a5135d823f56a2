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
  if (points.empty()) return points.push_back(pos);

  if (points.size() >= 2 && Distance(points.end()[-2], pos) < minDis) {
    points.back() = pos;
    LinkPoint();
    return Draw();
  }

  const Vector3 last = points.back();
  const Vector3 direction = (pos - last).Normalized();
  const int count = std::max(ToInt(Distance(last, pos) * (1 / minDis)), 0);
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
  listNode.push_back(points.size() - before);
}

void BattleMapShipDragLine::LinkPoint() {
  const Vector3 from = points.end()[-2];
  const Vector3 to = points.back();
  const Vector3 left = LeftOf(to - from).Normalized() * HalfWidth();

  if (points.size() == 2) fd = {};
  if (!fd.p.empty()) {
    // The end of the quad before turns to meet this one.
    fd.p.end()[-2] = from + left;
    fd.p.end()[-1] = from - left;
  }

  const int quadsPerRepeat = std::max(uvScale, 1);
  const int phase = faceNum % quadsPerRepeat;
  const float uStep = 1.0f / quadsPerRepeat;
  fd.Join(BattleMapFaceData::ToFace({from - left, from + left, to + left, to - left}, phase * uStep,
                                    (phase + 1) * uStep));
}

void BattleMapShipDragLine::DelStart() {
  if (fd.QuadCount() > 1) {
    fd.DelStart();
    Draw();
  }
  if (!points.empty()) points.erase(points.begin());
}

void BattleMapShipDragLine::DelNode() {
  if (listNode.empty()) return Clear();
  for (size_t i = 0; i < listNode.front(); ++i)
    DelStart();
  listNode.pop_front();
}

void BattleMapShipDragLine::Clear() {
  points.clear();
  listNode.clear();
  fd = {};
  if (const auto renderer = GetComponent<MeshRenderer>()) renderer->mesh = nullptr;
}

void BattleMapShipDragLine::Draw() {
  if (const auto renderer = GetComponent<MeshRenderer>()) renderer->mesh = WallMesh(fd);
}

Mesh& BattleMapShipDragLine::WallMesh(const BattleMapFaceData& face) {
  if (!mesh) mesh = Owner().Own(std::make_unique<Mesh>());
  mesh->Clear();
  mesh->SetVertices(face.p);
  mesh->SetUv(face.uv);
  mesh->SetTriangles(face.triangle);
  mesh->RecalculateNormals();
  return *mesh;
}

}  // namespace velkor
