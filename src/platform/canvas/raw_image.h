#pragma once

#include "platform/canvas/graphic.h"

namespace velkor {

/// A whole texture on the canvas, such as one that a camera draws into.
class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  /// The part shown, in fractions of the texture.
  Rect UvRect() const { return uvRect; }
  void SetUvRect(Rect rect) { ChangeLook(uvRect, rect); }

  Ref<Texture> mainTexture() const override;

  Ref<Texture> texture;

 protected:
  void OnPopulateMesh(VertexHelper& toFill) override;

 private:
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace velkor
