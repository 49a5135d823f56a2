/*
 * Draws a posed skeleton in the world and works out its bounds, both from the quads of the current
 * pose. Quads are in the object's own space, and its transform is applied last. Initialising also
 * picks the material, which follows the first atlas unless another was set.
 */
#include "platform/animation/skeleton/skeleton_animation.h"

#include "platform/animation/animation_updater.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"

namespace velkor {

Bounds SkeletonAnimation::WorldBounds() const {
  std::optional<Bounds> local;
  for (const Skeleton::Quad& quad : PosedSkeleton().Quads()) {
    for (const Vector2 corner : quad.corners) {
      // Grows from the first corner, so the object's origin is not drawn in when the figure stands
      // away from it.
      if (!local) local = {Vector3(corner), Vector3(corner)};
      local->Encapsulate(Vector3(corner));
    }
  }
  return TransformBounds(local.value_or(Bounds()), GetTransform().LocalToWorld());
}

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  AnimationUpdater::Add(*this);
  GetSkeleton();
}

void SkeletonAnimation::OnDisable() {
  Renderer::OnDisable();
  AnimationUpdater::Remove(*this);
}

void SkeletonAnimation::OnInitialized() {
  const Ref<Material> standard = Material::Find(ShaderName::kSkeleton);
  // This must be tested before `atlasMaterial` changes. A material left from the previous atlas
  // then counts as not its own and is replaced.
  const bool hasOwn = SharedMaterial() != standard && SharedMaterial() != atlasMaterial;
  const bool hasAtlas = skeletonData && !skeletonData->atlases.empty() && skeletonData->atlases[0];
  atlasMaterial = hasAtlas ? skeletonData->atlases[0]->GetMaterial() : standard;
  if (!hasOwn) SetMaterial(atlasMaterial);
}

void SkeletonAnimation::DrawWith(DrawList& list, const Material& material) {
  for (const Skeleton::Quad& quad : PosedSkeleton().Quads()) {
    const Color32 tint = Color32::From(quad.color * color);
    std::array<Vertex, 4> corners;
    for (size_t index = 0; index < corners.size(); ++index) {
      corners[index] = {Vector3(quad.corners[index]), tint, quad.uv[index]};
    }
    list.AddQuads({&material, quad.texture.Get()}, corners, GetTransform().LocalToWorld());
  }
}

}  // namespace velkor
