#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/scene/layers.h"

namespace velkor {

/// Draws the meshes within a box along its object's +z once more, with its own material. That gets
/// the matrix from the world to the box as "_Projector". It sorts like any drawable, and starts
/// with an order that puts it over the rest.
class Projector : public Drawable {
 public:
  static void Describe(TypeBuilder<Projector>& type);

  static constexpr int kDefaultOrder = 30000;

  Projector() { sortingOrder = kDefaultOrder; }

  bool IsSeenBy(const Camera&) const override { return true; }
  void Draw(DrawList& list, int pass) override;

  Ref<Material> material;
  float size = 5;  ///< Half the box's width and height.
  float nearPlane = 0.1f;
  float farPlane = 100;
  LayerMask layers;  ///< Of the meshes that it falls on.

 private:
  std::unique_ptr<Material> drawn;  ///< `material` with this projector's matrix.
};

}  // namespace velkor
