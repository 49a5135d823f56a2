/*
 * Shows a posed skeleton as a canvas graphic. Posing hands the new quads to `ChangeLook`, and the
 * mesh is later filled from the stored ones.
 */
#include "platform/animation/skeleton/skeleton_graphic.h"

#include "platform/animation/animation_updater.h"

namespace velkor {

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  AnimationUpdater::Add(*this);
  GetSkeleton();
}

void SkeletonGraphic::OnDisable() {
  Graphic::OnDisable();
  AnimationUpdater::Remove(*this);
}

void SkeletonGraphic::OnPosed() {
  ChangeLook(quads, PosedSkeleton().Quads());
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& toFill) {
  // The backmost quad decides the texture. Quads with another are left out, with one warning per
  // component.
  texture = quads.empty() ? nullptr : quads.front().texture;
  if (!texture) return;
  for (const Skeleton::Quad& quad : quads) {
    if (quad.texture != texture) {
      if (!std::exchange(hasWarned, true)) {
        Log::Warning("{}: a skeleton on a canvas draws from one texture only", Owner().Path());
      }
      continue;
    }
    const Color32 shade = Color32::From(quad.color * GetColor());
    std::array<Vertex, 4> corners;
    for (size_t index = 0; index < corners.size(); ++index) {
      // Quads come in world units, so they are enlarged to the canvas's.
      const Vector2 position = quad.corners[index] * Sprite::kDefaultPixelsPerUnit;
      corners[index] = {Vector3(position), shade, quad.uv[index]};
    }
    toFill.AddQuad(corners);
  }
}

}  // namespace velkor
