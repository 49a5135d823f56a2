#pragma once

#include "platform/canvas/vertex_helper.h"
#include "platform/scene/component.h"

namespace velkor {

/// Rewrites the mesh of the graphic on its object at every rebuild, in component order. It is
/// called even while disabled, and switching it on or off causes a rebuild.
class MeshModifier : public Component {
 public:
  static void Describe(TypeBuilder<MeshModifier>& type);

  virtual void ModifyMesh(VertexHelper& mesh) = 0;

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }

  void SetGraphicDirty();
};

/// A copy of the graphic behind it, in one colour.
class Shadow : public MeshModifier {
 public:
  static void Describe(TypeBuilder<Shadow>& type);

  void ModifyMesh(VertexHelper& mesh) override;

  Color GetColor() const { return color; }
  void SetColor(Color newColor);
  Vector2 GetDistance() const { return distance; }
  void SetDistance(Vector2 newDistance);

 private:
  /// Where the copies go.
  virtual std::vector<Vector2> Offsets() const { return {distance}; }

  Color color{0, 0, 0, 0.5f};
  Vector2 distance{1, -1};
};

/// Shadows all round the graphic.
class Outline : public Shadow {
 public:
  static void Describe(TypeBuilder<Outline>& type);

 private:
  std::vector<Vector2> Offsets() const override;
};

}  // namespace velkor
