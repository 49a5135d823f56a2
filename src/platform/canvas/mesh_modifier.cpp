#include "platform/canvas/mesh_modifier.h"

#include "platform/canvas/graphic.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace velkor {
namespace {

/// The most vertices a graphic may have with its shadows: a page of text in outline has some
/// hundred thousand. Each outline multiplies the mesh by nine, so a few stacked on one graphic,
/// from a template or a script, would otherwise take all the memory there is.
constexpr size_t kMaxShadowedVertices = 1 << 20;

}  // namespace

void MeshModifier::SetGraphicDirty() {
  if (!IsAwake()) return;
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  if (!IsRunning()) return;
  const std::vector<Vertex> original = mesh.TriangleList();
  const size_t vertices = original.size() * (Offsets().size() + 1);
  if (vertices > kMaxShadowedVertices) {
    Log::Error("{}: {} would make {} vertices, more than {}, so it is left out", Owner().name,
               DynamicType(*this).name, vertices, kMaxShadowedVertices);
    return;
  }
  mesh.Clear();
  for (const Vector2 offset : Offsets()) {
    std::vector<Vertex> copy = original;
    for (Vertex& vertex : copy) {
      vertex.position += Vector3(offset);
      vertex.color = Color32::From(color.WithAlpha(color.a * vertex.color.ToColor().a));
    }
    mesh.AddTriangleList(copy);
  }
  mesh.AddTriangleList(original);
}

void Shadow::SetColor(Color newColor) {
  if (std::exchange(color, newColor) != newColor) SetGraphicDirty();
}

void Shadow::SetDistance(Vector2 newDistance) {
  if (std::exchange(distance, newDistance) != newDistance) SetGraphicDirty();
}

std::vector<Vector2> Outline::Offsets() const {
  constexpr int kDirections = 8;
  std::vector<Vector2> offsets;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * i / kDirections;
    offsets.push_back(Scale(GetDistance(), {std::cos(angle), std::sin(angle)}));
  }
  return offsets;
}

}  // namespace velkor
