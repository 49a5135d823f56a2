/*
 * Recolours vertices by where they lie between the lowest and highest value of one coordinate.
 * Both components pass their vertices to Shade, which measures the extent of the list it is given,
 * so one blend spans the whole list and not each quad. The old colours are replaced, alpha
 * included.
 */
#include "ui/mesh_effects/ui_gradient.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

/// From `low` at the lowest value of one coordinate to `high` at its highest.
void Shade(std::span<Vertex> list, float Vector3::*coordinate, Color32 low, Color32 high) {
  // An empty range has no minimum, so minmax must not see one.
  if (list.empty()) return;
  const auto along = [&](const Vertex& vertex) { return vertex.position.*coordinate; };
  const auto [lowest, highest] = std::ranges::minmax(list, {}, along);
  for (Vertex& vertex : list) {
    // From red 0 at the low end to red 200 at the high end, a vertex a quarter of the way along
    // gets 50.
    vertex.color = BlendBytes(low, high, InverseLerp(along(lowest), along(highest), along(vertex)));
  }
}

}  // namespace

Color32 BlendBytes(Color32 from, Color32 to, float share) {
  // The blend runs in floats and is cut to a whole byte last: 0 to 255 at a half is 127. With the
  // share kept in 0..1 the result stays between the two bytes, so the cast can't wrap.
  const auto blend = [share](float a, float b) {
    return static_cast<uint8_t>(ToInt(Lerp(a, b, share)));
  };
  return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

void UIGradient::Describe(TypeBuilder<UIGradient>& type) {
  type.Base<MeshModifier>()
      .Field<&UIGradient::topColor>("topColor", Stored | Scripted)
      .Field<&UIGradient::bottomColor>("bottomColor", Stored | Scripted)
      .Field<&UIGradient::isHorizontal>("isHorizontal", Stored | Scripted)
      .Method<&UIGradient::ModifyMesh>("ModifyMesh", Scripted)
      .Method<&UIGradient::SetBottomColor>("SetBottomColor", Scripted);
}

void UIGradient::ApplyGradient(std::span<Vertex> list) const {
  if (isHorizontal) {
    ApplyGradientH(list);
  } else {
    ApplyGradientV(list);
  }
}

void UIGradient::ApplyGradientH(std::span<Vertex> list) const {
  Shade(list, &Vector3::x, bottomColor, topColor);
}

void UIGradient::ApplyGradientV(std::span<Vertex> list) const {
  Shade(list, &Vector3::y, bottomColor, topColor);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
  type.Base<MeshModifier>()
      .Field<&Gradient::topColor>("topColor", Stored)
      .Field<&Gradient::bottomColor>("bottomColor", Stored);
}

void Gradient::ModifyMesh(VertexHelper& mesh) {
  if (IsRunning()) ApplyGradient(mesh.Vertices());
}

void Gradient::ApplyGradient(std::span<Vertex> list) const {
  Shade(list, &Vector3::y, bottomColor, topColor);
}

}  // namespace velkor
