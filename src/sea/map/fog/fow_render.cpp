/*
 * Feeds the fog system's texture, blend factor and colours to the overlay's material each time its
 * renderer is about to draw.
 */
#include "sea/map/fog/fow_render.h"

#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "sea/map/fog/fow_system.h"

namespace velkor {

void FOWRender::Describe(TypeBuilder<FOWRender>& type) {
  type.Base<Component>()
      .Field<&FOWRender::unexploredColor>("unexploredColor", Stored)
      .Field<&FOWRender::exploredColor>("exploredColor", Stored)
      .Field<&FOWRender::mMat>("mMat", Stored);
}

void FOWRender::OnStart() {
  const Ref<Renderer> renderer = GetComponentInChildren<Renderer>();
  if (!mMat && renderer) mMat = renderer->SharedMaterial();
  // Without a material there is nothing to feed, so the component switches itself off and never
  // subscribes.
  if (!mMat) return SetEnabled(false);
  if (renderer) renderer->willDraw.Subscribe(*this, &FOWRender::FeedMaterial);
}

void FOWRender::FeedMaterial() {
  const Ref<FOWSystem> fog = FOWSystem::Existing();
  if (!IsEnabled() || !mMat || !fog || !fog->texture()) return;

  mMat->SetMainTexture(fog->texture());
  mMat->SetFloat("_BlendFactor", fog->blendFactor());
  // With `enableFog` off, unexplored ground gets the explored colour; with `enableFog2` off,
  // explored ground gets the clear one.
  mMat->SetColor("_Unexplored", fog->enableFog ? unexploredColor : exploredColor);
  mMat->SetColor("_Explored", fog->enableFog2 ? exploredColor : kClear);
}

}  // namespace velkor
