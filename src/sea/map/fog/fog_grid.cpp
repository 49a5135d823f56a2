/*
 * Keeps sight and memory for each texel and packs them for a picture that fades between passes.
 * `visible` is rebuilt in each pass while `explored` only grows. The display holds the picture as
 * it stood when the pass began beside the one it is heading for.
 */
#include "sea/map/fog/fog_grid.h"

#include <algorithm>
#include <array>

namespace velkor {
namespace {

constexpr uint8_t kInFullView = 255;
/// What is shown still counts as visible above this, while it fades.
constexpr uint8_t kFadedOut = 64;

uint8_t Blend(uint8_t from, uint8_t to, float share) {
  return static_cast<uint8_t>(Lerp<float>(from, to, share));
}

}  // namespace

FogGrid::FogGrid(int size)
    : size(size),
      visible(size * size),
      explored(visible),
      blurred(visible),
      display(visible.size(), Color32{0, 0, 0, 0}) {}

void FogGrid::BeginPass(float shown) {
  for (size_t i = 0; i < display.size(); ++i) {
    // The blend reached so far becomes the new start, so the picture does not jump: red 0 with
    // `visible` 255 and `shown` 0.5 gives 127. It must be read before `visible` is cleared.
    display[i].r = Blend(display[i].r, visible[i], shown);
    display[i].g = Blend(display[i].g, explored[i], shown);
    visible[i] = 0;
  }
}

void FogGrid::RevealUsingRadius(Vector2 centre, float radius) {
  // Clamped to `size` and not to `size - 1`, because the loops stop short of their upper bounds.
  const auto bound = [this](float coordinate) { return Clamp(RoundToInt(coordinate), 0, size); };
  const int left = bound(centre.x - radius);
  const int right = bound(centre.x + radius);
  const int top = bound(centre.y + radius);
  const int cx = Nearest(centre.x);
  const int cy = Nearest(centre.y);
  const int limit = RoundToInt(radius * radius);

  for (int y = bound(centre.y - radius); y < top; ++y) {
    for (int x = left; x < right; ++x) {
      // Compares squares to avoid a root. With radius 3 the limit is 9: an offset of (2, 2) gives
      // 8 and is seen, (3, 0) gives 9 and is not.
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < limit) visible[x + y * size] = kInFullView;
    }
  }
}

void FogGrid::BlurVisibility() {
  // At the border a texel stands in for its missing neighbour.
  const auto around = [this](int i) {
    return std::array{std::max(i - 1, 0), i, std::min(i + 1, size - 1)};
  };
  constexpr int kNeighbourhood = 9;

  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum = 0;
      for (const int row : around(y)) {
        for (const int column : around(x)) {
          sum += visible[column + row * size];
        }
      }
      // Written to a second buffer because later texels still need the unblurred values. A lone
      // 255 spreads as 28 over its neighbourhood.
      blurred[x + y * size] = static_cast<uint8_t>(sum / kNeighbourhood);
    }
  }
  visible.swap(blurred);
}

void FogGrid::RevealMap() {
  for (size_t i = 0; i < explored.size(); ++i) {
    explored[i] = std::max(explored[i], visible[i]);
  }
}

void FogGrid::MergeBuffer() {
  for (size_t i = 0; i < display.size(); ++i) {
    display[i].b = visible[i];
    display[i].a = explored[i];
  }
}

bool FogGrid::IsVisible(Vector2 place) const {
  const int index = IndexOf(place);
  // Counts while the old picture is still fading, and also once this pass has lit the texel but
  // the picture lags behind.
  return display[index].r > kFadedOut || visible[index] > 0;
}

bool FogGrid::IsExplored(Vector2 place) const {
  // Green follows `explored` only in BeginPass, so newly explored ground answers a little late.
  return display[IndexOf(place)].g != 0;
}

int FogGrid::Nearest(float coordinate) const {
  return Clamp(RoundToInt(coordinate), 0, size - 1);
}

}  // namespace velkor
