#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout/layout.h"

namespace velkor {

class Sprite;

enum class ImageType {
  Simple,
  Sliced,  ///< Stretches only what lies inside the sprite's border.
  Filled,  ///< Shows a part, by `FillAmount`; sliced too, if its sprite has a border.
};
void Describe(TypeBuilder<ImageType>& type);

/// Where a filled image begins. The radial ones sweep round the centre from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
void Describe(TypeBuilder<FillMethod>& type);

/// A sprite on the canvas; without one, a plain rectangle.
class Image : public Graphic, public LayoutSource {
 public:
  static void Describe(TypeBuilder<Image>& type);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> newSprite) { ChangeShape(sprite, newSprite); }
  ImageType GetImageType() const { return imageType; }
  void SetImageType(ImageType newType) { ChangeShape(imageType, newType); }
  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod method) { ChangeLook(fillMethod, method); }
  float FillAmount() const { return fillAmount; }
  /// Clamps to 0..1.
  void SetFillAmount(float amount);
  /// Unless it is sliced, it then shrinks one way rather than stretch.
  bool PreservesAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool preserve) { ChangeLook(preserveAspect, preserve); }

  /// Gives its rectangle the size of its sprite.
  void SetNativeSize();

  Ref<Texture> mainTexture() const override;
  LayoutSize Measure(Axis axis) override;

 protected:
  void OnPopulateMesh(VertexHelper& toFill) override;

 private:
  bool IsSliced() const;
  Rect DrawnArea() const;
  void AddWhole(VertexHelper& toFill) const;
  void AddSlices(VertexHelper& toFill) const;

  Ref<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::FromLeft;
  float fillAmount = 1;
  bool preserveAspect = false;
};

}  // namespace velkor
