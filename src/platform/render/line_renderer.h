#pragma once

#include "platform/render/renderer.h"

namespace velkor {

/// Draws a ribbon through points, turned towards the camera. Its texture is stretched along it.
class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& type);

  LineRenderer() : Renderer(ShaderName::kSprite) {}

  Bounds WorldBounds() const override;
  Vector3 SortPoint() const override { return WorldBounds().Center(); }

  std::vector<Vector3> points;
  bool inWorldSpace = true;  ///< Otherwise the points move with the object.
  float startWidth = 0.1f;   ///< World units.
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

 private:
  void DrawWith(DrawList& list, const Material& material) override;
  /// Without repeats, and without those that are at no real place.
  std::vector<Vector3> WorldPoints() const;
};

}  // namespace velkor
