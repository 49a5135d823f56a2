/*
 * Renders the second camera's view with `drawOccupied` into a borrowed texture, then blits that
 * through a material of `targetShader`, which gets the original picture as `_SceneTex`. On waking,
 * the second camera takes over the settings of the camera on the same object.
 */
#include "frame/utils/draw_outline.h"

#include "platform/core/type_builder.h"
#include "platform/render/render_texture.h"

namespace velkor {

void DrawOutline::Describe(TypeBuilder<DrawOutline>& type) {
  type.Base<Component>()
      .Field<&DrawOutline::targetShader>("targetShader", Stored)
      .Field<&DrawOutline::additionalCamera>("additionalCamera", Stored)
      .Field<&DrawOutline::drawOccupied>("drawOccupied", Stored)
      .Field<&DrawOutline::outlineColor>("outlineColor", Stored | Scripted)
      .Field<&DrawOutline::outlineWidth>("outlineWidth", Stored | Scripted)
      .Field<&DrawOutline::iterations>("iterations", Stored | Scripted);
}

void DrawOutline::OnWake() {
  const Ref<Camera> own = GetComponent<Camera>();
  if (!own || !additionalCamera) return;
  additionalCamera->CopyFrom(*own);
  // Set after the copy, which could otherwise overwrite the black ground.
  additionalCamera->clear = ClearMode::Color;
  additionalCamera->background = kBlack;
}

void DrawOutline::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  // Made once, so a later change of `targetShader` has no effect.
  if (!material && targetShader) material = std::make_unique<Material>(targetShader);
  if (!material || !drawOccupied || !additionalCamera) return destination.Blit(source);

  const auto silhouettes = RenderTexture::Borrow(source.Width(), source.Height());
  additionalCamera->target = silhouettes.get();
  additionalCamera->Render(drawOccupied);
  // The texture is borrowed for this call only, so the camera must not keep it as its target.
  additionalCamera->target = nullptr;

  material->SetTexture("_SceneTex", source);
  material->SetColor("_Color", outlineColor);
  material->SetFloat("_Width", outlineWidth);
  material->SetFloat("_Iterations", iterations);
  destination.Blit(*silhouettes, *material);
}

}  // namespace velkor
