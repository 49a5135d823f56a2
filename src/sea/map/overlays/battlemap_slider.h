#pragma once

#include "platform/scene/component.h"

namespace velkor {

class Image;

/// A bar over a floating object that fills by itself. The script removes it.
class BattlemapSlider : public Component {
 public:
  static void Describe(TypeBuilder<BattlemapSlider>& type);

  /// The fill now, 0..1, and what it gains in a second.
  void SetData(float prograss, float increase);

  Ref<Image> imgSlider;

 private:
  void OnFrame() override;

  float _increase = 0;
};

}  // namespace velkor
