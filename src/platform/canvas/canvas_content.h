#pragma once

#include <vector>

#include "platform/canvas/graphic.h"

namespace velkor {

/// What one self-sorting canvas holds at this moment, for drawing and for pointers alike.
class CanvasContent {
 public:
  /// What the groups and masks above an object do to it.
  struct Surroundings {
    float alpha = 1;
    bool takesPointers = true;
    int masks = 0;  ///< An index into `maskSets`.
  };

  struct Item : Surroundings {
    Graphic* graphic = nullptr;
  };

  explicit CanvasContent(const Canvas& canvas);

  std::vector<Item> items;                                     ///< Bottom first.
  std::vector<std::vector<const RectTransform*>> maskSets{1};  ///< The first is empty.

 private:
  void Collect(const SceneObject& object, Surroundings surroundings);
};

}  // namespace velkor
