/*
 * Packs pictures into shared pages and points their sprites at them. `Add` collects the pictures,
 * `Pack` lays them out in rows, and `MakePage` sizes a page, gives it its painter and redirects
 * the sprites. An entry's x and y mark the picture itself, inside its margin. `Pack` counts on
 * pictures that pass `Fits`, which `Add` does not check.
 */
#include "platform/render/page_packer.h"

#include <algorithm>

namespace velkor {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPicture = 512;

// Each picture's edge is repeated this far around it, and it starts on a multiple of this, so that
// neither smoothing nor the page's reductions mix in a neighbour.
constexpr int kReductions = 2;
constexpr int kMargin = 1 << kReductions;

/// The room that a picture's side takes.
int Padded(int pixels) {
  // 10 pixels round up to 12 and get 4 on each side, which makes 20. The rounding goes to the far
  // margin, here 6 wide.
  return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

void PaintPicture(const Texture& picture, int left, int bottom, std::span<Color32> page,
                  int pageWidth) {
  const int width = picture.Width();
  // Rows outside the picture are clamped to its first or last one, which fills the margin below
  // and above, corners included.
  for (int y = -kMargin; y < Padded(picture.Height()) - kMargin; ++y) {
    const Color32* from = &picture.Pixels()[size_t(Clamp(y, 0, picture.Height() - 1)) * width];
    Color32* to = &page[size_t(bottom + y) * pageWidth + left];
    std::fill(to - kMargin, to, from[0]);
    std::copy_n(from, width, to);
    std::fill(to + width, to + Padded(width) - kMargin, from[width - 1]);
  }
}

}  // namespace

bool PagePacker::Takes(const Texture& picture) {
  return std::max(picture.Width(), picture.Height()) <= kLargestPicture;
}

// The largest side that fits is 2040, which pads to 2048; 2041 already pads to 2052.
bool PagePacker::Fits(const Texture& picture) {
  return Padded(std::max(picture.Width(), picture.Height())) <= kPageSize;
}

void PagePacker::Add(std::unique_ptr<Texture> picture, Sprite& sprite) {
  entries.push_back({std::move(picture), sprite});
}

std::vector<std::unique_ptr<Texture>> PagePacker::Pack() {
  // With the tallest first, nothing is higher than the first picture of its row, so a page can
  // overflow only where a row starts, when x and rowHeight are 0 already. Equal heights keep the
  // order in which they were added.
  std::ranges::stable_sort(entries, std::greater(),
                           [](const Entry& entry) { return entry.picture->Height(); });
  std::vector<std::unique_ptr<Texture>> pages;
  std::vector<Entry> placed;
  int x = 0;
  int y = 0;
  int rowHeight = 0;
  for (Entry& entry : std::exchange(entries, {})) {
    const int width = Padded(entry.picture->Width());
    const int height = Padded(entry.picture->Height());
    // Pictures of 512 pixels take 520 each, so three share a row: a fourth would end at 2080.
    // Three such rows fill a page for the same reason.
    if (x + width > kPageSize) {
      x = 0;
      y += std::exchange(rowHeight, 0);
    }
    if (y + height > kPageSize) {
      pages.push_back(MakePage(std::exchange(placed, {})));
      y = 0;
    }
    entry.x = x + kMargin;
    entry.y = y + kMargin;
    placed.push_back(std::move(entry));
    x += width;
    rowHeight = std::max(rowHeight, height);
  }
  if (!placed.empty()) pages.push_back(MakePage(std::move(placed)));
  return pages;
}

std::unique_ptr<Texture> PagePacker::MakePage(std::vector<Entry> placed) {
  int width = 0;
  int height = 0;
  for (const Entry& entry : placed) {
    width = std::max(width, entry.x - kMargin + Padded(entry.picture->Width()));
    height = std::max(height, entry.y - kMargin + Padded(entry.picture->Height()));
  }
  // The painter holds its own copy of the entries, so it does not depend on this call's locals.
  auto page = std::make_unique<Texture>(width, height, [placed, width](std::span<Color32> pixels) {
    for (const Entry& entry : placed) {
      PaintPicture(*entry.picture, entry.x, entry.y, pixels, width);
    }
  });
  page->wrap = TextureWrap::Clamp;
  page->reductions = kReductions;

  for (const Entry& entry : placed) {
    const Vector2 corner{static_cast<float>(entry.x), static_cast<float>(entry.y)};
    entry.sprite->texture = page.get();
    // Leaves out the margin: a picture of 10 by 6 at (4, 4) gets the corners (4, 4) and (14, 10),
    // in pixels of the page.
    entry.sprite->rect = Rect::FromCorners(corner, corner + entry.picture->Size());
  }
  return page;
}

}  // namespace velkor
