#pragma once

#include <memory>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/light.h"

namespace velkor {

class RenderTexture;
class Shader;

/// The graphics card, by way of the OpenGL ES 3.0 context that is current for all its life. It
/// uploads assets as they are drawn. A null target is the window; areas are in pixels.
class Gpu {
 public:
  struct Pass {
    RenderTexture* target = nullptr;
    bool usesDepth = false;
    Lighting lighting;
    const Shader* replacement = nullptr;
  };

  Gpu();
  ~Gpu();

  /// Wipes depth, and with a colour the picture too.
  void Clear(RenderTexture* target, const Rect& area, std::optional<Color> color);
  void Draw(const DrawList& list, const Pass& pass);
  void Copy(RenderTexture* from, const Rect& fromArea, RenderTexture* to, const Rect& toArea);
  std::vector<Color32> Read(RenderTexture& texture);

  /// Whether it compiles.
  bool Accepts(const Shader& shader);
  /// Frees what it holds for assets that are gone.
  void ForgetDead();
  /// Since the start.
  long DrawCalls() const { return drawCalls; }

 private:
  struct Resources;

  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Pass& pass);

  std::unique_ptr<Resources> resources;
  long drawCalls = 0;
};

}  // namespace velkor
