#pragma once

#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/render/renderer.h"

namespace velkor {

/// A skeleton in the world, flat in its object's x-y plane and seen from both sides. It is its own
/// renderer: unless it is given a material, it takes that of its first atlas.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
 public:
  static void Describe(TypeBuilder<SkeletonAnimation>& type);

  SkeletonAnimation() : Renderer(ShaderName::kSkeleton) {}

  Bounds WorldBounds() const override;

  Color color;  ///< Multiplies every slot's.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnInitialized() override;
  void DrawWith(DrawList& list, const Material& material) override;

  Ref<Material> atlasMaterial;
};

}  // namespace velkor
