#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/core/vector.h"

namespace velkor {

enum class TextureFilter { Nearest, Smooth };
enum class TextureWrap { Repeat, Clamp };

void Describe(TypeBuilder<TextureFilter>& type);
void Describe(TypeBuilder<TextureWrap>& type);

/// A picture of four bytes a pixel, in rows from the bottom: a ".png" file, or made at run time.
/// A change shows the next time it is drawn.
class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  static constexpr int kMaxSize = 8192;

  /// Fills a texture's pixels, which come transparent.
  using Painter = std::function<void(std::span<Color32> pixels)>;

  Texture() = default;
  /// Transparent, unless there is a `painter`, which runs when the pixels are first needed. Throws
  /// for a side outside 1..kMaxSize.
  Texture(int width, int height, Painter painter = nullptr);

  static Texture& White();

  /// Reads the size only: the pixels are decoded at their first use.
  void Load(const AssetSource& source) override;
  /// The same from a file's bytes; `origin` names them in messages.
  void SetFile(std::string file, const std::string& origin);
  std::string EncodePng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// Leaves it transparent.
  void Resize(int newWidth, int newHeight);

  std::span<const Color32> Pixels() const;
  /// For writing in place; ask again for each change.
  std::span<Color32> EditPixels();
  /// Throws unless there is exactly one for each pixel.
  void SetPixels(const std::vector<Color32>& newPixels);
  /// Both throw for a place outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  /// Rises with every change of size or pixels.
  long Revision() const { return revision; }

  TextureFilter filter = TextureFilter::Smooth;
  TextureWrap wrap = TextureWrap::Repeat;
  /// How many halved copies keep it smooth when it is drawn small. A file has some, others none.
  int reductions = 0;
  /// Whether its colours are multiplied by their alpha already. Either kind draws the same.
  bool isPremultiplied = false;

 private:
  size_t IndexOf(int x, int y) const;

  int width = 1;
  int height = 1;
  long revision = 1;
  mutable std::vector<Color32> pixels;  ///< Empty until first needed.
  mutable Painter painter;
};

}  // namespace velkor
