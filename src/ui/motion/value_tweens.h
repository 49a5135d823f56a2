#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace velkor {

/// Moves the fill of the image on its object.
class TweenFillImage : public Component {
 public:
  static void Describe(TypeBuilder<TweenFillImage>& type);

  /// From where the fill stands; a tween that is under way stops there.
  void Tween(float v, float time);

 private:
  velkor::Tween tweener;
};

/// Moves the value of the slider on its object, at an even pace.
class TweenSlider : public Component {
 public:
  static void Describe(TypeBuilder<TweenSlider>& type);

  /// From where the value stands; a tween that is under way stops there.
  void Tween(float v, float time);

 private:
  velkor::Tween tweener;
};

/// Moves the preferred size of the layout element on its object, and disables itself on arrival.
class TweenLayout : public Component {
 public:
  static void Describe(TypeBuilder<TweenLayout>& type);

  /// `speed` is in canvas units a second, for the side that has further to go.
  void Tween(float speed, float width, float height);

 private:
  void OnFrame() override;

  bool isTweening = false;
  float endTime = 0;
  float duration = 0;
  Vector2 sizeStart;
  Vector2 size;
};

}  // namespace velkor
