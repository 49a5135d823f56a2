/*
 * Runs a camera's picture through a shader that is given two amounts, using a material made on
 * demand. Without a shader the picture is copied unchanged.
 */
#include "ui/look/test_render_image.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"

namespace velkor {

void TestRenderImage::Describe(TypeBuilder<TestRenderImage>& type) {
  type.Base<Component>()
      .Field<&TestRenderImage::curShader>("curShader", Stored)
      .Field<&TestRenderImage::colorScale>("colorScale", Stored)
      .Field<&TestRenderImage::grayScaleAmount>("grayScaleAmount", Stored);
}

Material& TestRenderImage::material() {
  // A shader assigned later is not picked up while this material exists.
  if (!curMaterial) curMaterial = std::make_unique<Material>(curShader);
  return *curMaterial;
}

void TestRenderImage::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  if (!curShader) return destination.Blit(source);
  // These names must match the shader's properties, spelling included.
  material().SetFloat("_LumionsityAmount", grayScaleAmount);
  material().SetFloat("_ColorScale", colorScale);
  destination.Blit(source, material());
}

void TestRenderImage::OnStart() {
  if (!curShader || !curShader->IsSupported()) SetEnabled(false);
}

void TestRenderImage::OnFrame() {
  // Repeated each frame, as the field is public and may be set out of range at any time.
  grayScaleAmount = Clamp01(grayScaleAmount);
}

}  // namespace velkor
