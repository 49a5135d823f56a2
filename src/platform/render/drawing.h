#pragma once

#include "platform/render/draw_order.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace velkor {

class Gpu;
class ImageEffect;
class RenderTexture;
class Shader;

/// Draws the world's cameras and overlays, as `World::Get<Drawing>()`. Until `Start` it has no
/// graphics card and draws nothing, and every class of this library works without one.
class Drawing : public FrameService {
 public:
  enum class Mode {
    EveryFrame,  ///< Into the window.
    OnRequest,   ///< Only for `Capture`; blits into render textures still happen at once.
  };

  Drawing();
  ~Drawing() override;

  /// Takes the OpenGL ES 3.0 context that is current, which must outlive the world.
  void Start(Mode newMode);
  /// Null before `Start`.
  Gpu* GetGpu() const { return gpu.get(); }

  /// The screen as it would look now. Throws before `Start`.
  std::unique_ptr<Texture> Capture();
  /// Of the last whole picture.
  int DrawCalls() const { return drawCalls; }

  /// See `Camera::Render`.
  void Render(Camera& camera, const Shader* replacement);

 private:
  /// What drawing one camera works in. They are kept, to spare their memory being found anew.
  struct Workspace {
    DrawOrder order;
    DrawList list;
  };

  void OnPhase(Phase phase) override;
  void DrawScreen(RenderTexture* into);
  void DrawCamera(Camera& camera, RenderTexture* target, const Shader* replacement);
  void DrawThroughEffects(Camera& camera, RenderTexture* target, const Shader* replacement,
                          const std::vector<ImageEffect*>& effects);

  std::unique_ptr<Gpu> gpu;
  Mode mode = Mode::OnRequest;
  RenderTexture* screen = nullptr;  ///< Stands in for the window during a capture.
  Workspace spare;
  int drawCalls = 0;
  int nesting = 0;  ///< Of `Render`, which an image effect may call.
};

}  // namespace velkor
