#pragma once

#include "platform/canvas/graphic.h"

namespace velkor {

class IEmojiRender;

/// Shows inline sprites of one atlas, as a renderer tells it.
class SpriteGraphic : public Graphic {
 public:
  static void Describe(TypeBuilder<SpriteGraphic>& type);

  /// With none it shows nothing.
  void Draw(Ref<IEmojiRender> rd) { render = rd; }
  void SetDirtyMask() { isDirty = true; }
  /// Whether a renderer has changed it since its mesh was last built.
  bool IsDirty() const { return isDirty; }

  Ref<Texture> mainTexture() const override;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnPopulateMesh(VertexHelper& toFill) override;

  Ref<IEmojiRender> render;
  bool isDirty = false;
};

}  // namespace velkor
