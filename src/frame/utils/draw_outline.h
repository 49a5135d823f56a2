#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace velkor {

/// A camera effect that draws a line around whatever `additionalCamera` sees. While a shader or
/// that camera is missing, it leaves the picture as it is.
class DrawOutline : public Component, public ImageEffect {
 public:
  static void Describe(TypeBuilder<DrawOutline>& type);

  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  Ref<Shader> targetShader;  ///< Turns the silhouettes into lines over the picture.
  Ref<Camera> additionalCamera;
  Ref<Shader> drawOccupied;  ///< Draws the silhouettes.
  Color outlineColor{0, 1, 0, 1};
  int outlineWidth = 4;  ///< Pixels.
  int iterations = 1;

 private:
  void OnWake() override;

  std::unique_ptr<Material> material;
};

}  // namespace velkor
