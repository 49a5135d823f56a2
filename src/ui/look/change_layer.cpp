/*
 * Places an object in the order of drawing by one number, queue plus depth, applied once at the
 * start and again whenever SetQueue is called. The kind of renderer found on the object decides
 * whether the number becomes a sorting order or a render queue.
 */
#include "ui/look/change_layer.h"

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_atlas.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace velkor {
namespace {

void SetOwnQueue(Renderer& renderer, int queue) {
  // A renderer without a material is left as it is.
  if (const Ref<Material> material = renderer.OwnMaterial()) material->SetQueue(queue);
}

void SetAtlasQueues(const SkeletonAnimation& skeleton, int queue) {
  if (!skeleton.skeletonData) return;
  for (const Ref<SkeletonAtlas> atlas : skeleton.skeletonData->atlases) {
    if (atlas) atlas->GetMaterial()->SetQueue(queue);
  }
}

}  // namespace

void ChangeLayer::Describe(TypeBuilder<ChangeLayer>& type) {
  type.Base<Component>()
      .Field<&ChangeLayer::queue>("queue", Stored)
      .Field<&ChangeLayer::depth>("depth", Stored)
      .Field<&ChangeLayer::isLock>("isLock", Stored)
      .Field<&ChangeLayer::ignoreParentQueue>("ignoreParentQueue", Stored);
}

void ChangeLayer::SetQueue() {
  // A queue of 3000 and a depth of 5 give 3005. The sum is made in double, as two large ints could
  // overflow.
  const int value = ToInt(static_cast<double>(queue) + depth);
  // Only the first match is applied, so the order matters: a skeleton that also has a mesh
  // renderer is handled through its atlases, and the plain Renderer comes last because it is the
  // general case.
  if (const auto sprite = GetComponent<SpriteRenderer>()) {
    SetOwnQueue(*sprite, value);
  } else if (const auto skeleton = GetComponent<SkeletonAnimation>()) {
    SetAtlasQueues(*skeleton, value);
  } else if (const auto mesh = GetComponent<MeshRenderer>()) {
    mesh->sortingOrder = value;
  } else if (const auto skinned = GetComponent<SkinnedMeshRenderer>()) {
    skinned->sortingOrder = value;
  } else if (const auto line = GetComponent<LineRenderer>()) {
    SetOwnQueue(*line, value);
  } else if (const auto other = GetComponent<Renderer>()) {
    SetOwnQueue(*other, value);
  }
}

}  // namespace velkor
