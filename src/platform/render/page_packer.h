#pragma once

#include "platform/render/sprite.h"

namespace velkor {

/// Lays small pictures out in rows on shared textures. It needs their sizes only: a page is painted
/// when it is first drawn.
class PagePacker {
 public:
  /// Whether a picture is small enough to be worth packing, and whether it can be packed at all.
  static bool Takes(const Texture& picture);
  static bool Fits(const Texture& picture);

  /// `Pack` will point `sprite` at the picture's place.
  void Add(std::unique_ptr<Texture> picture, Sprite& sprite);
  std::vector<std::unique_ptr<Texture>> Pack();

 private:
  struct Entry {
    std::shared_ptr<Texture> picture;
    Ref<Sprite> sprite;
    int x = 0;  ///< Of the picture on its page.
    int y = 0;
  };

  static std::unique_ptr<Texture> MakePage(std::vector<Entry> placed);

  std::vector<Entry> entries;
};

}  // namespace velkor
