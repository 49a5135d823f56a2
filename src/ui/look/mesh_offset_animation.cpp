/*
 * Scrolls a texture by setting its offset from the clock each frame, so the speed does not depend
 * on the frame rate.
 */
#include "ui/look/mesh_offset_animation.h"

#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace velkor {

void MeshOffsetAnimation::Describe(TypeBuilder<MeshOffsetAnimation>& type) {
  type.Base<Component>().Field<&MeshOffsetAnimation::speed>("speed", Stored);
}

void MeshOffsetAnimation::OnStart() {
  material = GetComponent<Renderer>()->OwnMaterial();
}

void MeshOffsetAnimation::OnFrame() {
  if (material) {
    // Only the fraction is kept: 10 seconds at speed 0.25 give 2.5, so 0.5. A negative speed gives
    // a negative offset.
    material->SetOffset(Material::kMainTexture, {std::fmod(Time::Now() * speed, 1.0f), 0});
  }
}

}  // namespace velkor
