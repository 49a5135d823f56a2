#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace velkor {

/// A camera effect that drains the colour from the picture while it is enabled.
class TestRenderImage : public Component, public ImageEffect {
 public:
  static void Describe(TypeBuilder<TestRenderImage>& type);

  /// Made from `curShader` at first use, and kept until the effect is disabled.
  Material& material();
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  Ref<Shader> curShader;      ///< Without a working one, the effect disables itself at its start.
  float colorScale = 0.5f;    ///< The brightness of the grey.
  float grayScaleAmount = 1;  ///< How far towards grey, 0..1.

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { curMaterial.reset(); }

  std::unique_ptr<Material> curMaterial;
};

}  // namespace velkor
