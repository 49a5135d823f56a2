#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector.h"

namespace velkor {

/// The square of texels behind the fog of war. Places and radii are in texels from its corner. A
/// pass is `BeginPass`, any `RevealUsingRadius` and `BlurVisibility`, `RevealMap` and
/// `MergeBuffer`.
class FogGrid {
 public:
  /// All hidden and unexplored.
  explicit FogGrid(int size);

  /// `shown` says how far the picture has blended towards the last pass, 0..1.
  void BeginPass(float shown);
  void RevealUsingRadius(Vector2 centre, float radius);
  void BlurVisibility();
  /// Explored keeps the most that each texel has been visible.
  void RevealMap();
  /// Hands the pass to the display, as what it blends towards.
  void MergeBuffer();

  /// A place outside answers for the nearest texel.
  bool IsVisible(Vector2 place) const;
  bool IsExplored(Vector2 place) const;

  int Size() const { return size; }
  /// Visible and explored to blend from, in red and green, and to blend to, in blue and alpha.
  const std::vector<Color32>& Display() const { return display; }

 private:
  int Nearest(float coordinate) const;
  int IndexOf(Vector2 place) const { return Nearest(place.x) + Nearest(place.y) * size; }

  int size;
  std::vector<uint8_t> visible;
  std::vector<uint8_t> explored;  ///< The most that `visible` has ever been.
  std::vector<uint8_t> blurred;   ///< Scratch space.
  std::vector<Color32> display;
};

}  // namespace velkor
