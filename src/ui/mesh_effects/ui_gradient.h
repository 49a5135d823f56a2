#pragma once

#include <span>

#include "platform/canvas/mesh_modifier.h"
#include "platform/canvas/vertex_helper.h"

namespace velkor {

/// Channel by channel, dropping fractions. Clamps `share`.
Color32 BlendBytes(Color32 from, Color32 to, float share);

/// Replaces its graphic's colours with a blend of two. A new colour shows at the next rebuild of
/// the mesh, so whoever fades one switches the component off and on again. It acts while it is
/// switched off, too.
class UIGradient : public MeshModifier {
 public:
  static void Describe(TypeBuilder<UIGradient>& type);

  void ModifyMesh(VertexHelper& mesh) override { ApplyGradient(mesh.Vertices()); }
  void ApplyGradient(std::span<Vertex> list) const;
  void ApplyGradientH(std::span<Vertex> list) const;
  void ApplyGradientV(std::span<Vertex> list) const;
  void SetBottomColor(Color color) { bottomColor = Color32::From(color); }

  Color32 topColor;
  Color32 bottomColor{0, 0, 0, 255};
  bool isHorizontal = false;  ///< Then the top colour is at the right.
};

/// The same from top to bottom only, and only while it is switched on.
class Gradient : public MeshModifier {
 public:
  static void Describe(TypeBuilder<Gradient>& type);

  void ModifyMesh(VertexHelper& mesh) override;
  void ApplyGradient(std::span<Vertex> list) const;

  Color32 topColor;
  Color32 bottomColor{0, 0, 0, 255};
};

}  // namespace velkor
