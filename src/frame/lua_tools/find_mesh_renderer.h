#pragma once

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/render/mesh_renderer.h"

namespace velkor {

/// The object's mesh renderer, else its world skeleton, which is its own renderer.
inline Ref<Renderer> FindMeshRenderer(const SceneObject& object) {
  if (const Ref<Renderer> mesh = object.GetComponent<MeshRenderer>()) return mesh;
  return object.GetComponent<SkeletonAnimation>();
}

}  // namespace velkor
