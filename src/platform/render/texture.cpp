/*
 * Holds a picture whose pixels are made only when somebody asks for them. Loading a file takes its
 * size from the header and leaves a painter that keeps the bytes; the first call that needs pixels
 * runs it once and drops it. Rows lie bottom first in memory, so reading and writing a PNG both
 * turn them over. Changes through the methods here raise the revision, by which a user can tell
 * that its copy is old.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "platform/assets/asset_source.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

// Also the channel count asked of stb_image, so any file is decoded to four bytes a pixel and its
// rows can be copied straight into `Color32`.
constexpr int kChannels = sizeof(Color32);
constexpr int kFileReductions = 4;

const stbi_uc* BytesOf(const std::string& file) {
  return reinterpret_cast<const stbi_uc*>(file.data());
}

// Runs as the painter, long after `SetFile` returned. The pixels arrive transparent and stay so if
// decoding fails.
void Decode(const std::string& file, const std::string& origin, std::span<Color32> pixels) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(BytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr,
                            kChannels),
      stbi_image_free);
  // `pixels` was sized from the header; a decoded picture of another size would not fit the copy
  // below.
  if (!decoded || pixels.size() != size_t(width) * height) {
    return Log::Error("{}: the picture is damaged", origin);
  }
  const size_t rowBytes = size_t(width) * kChannels;
  // PNG rows start at the top: with a height of 3, row 0 here comes from row 2 of the file.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&pixels[size_t(y) * width], decoded.get() + (height - 1 - y) * rowBytes, rowBytes);
  }
}

Ref<Texture> NewTexture(int width, int height) {
  return KeepAsset(std::make_unique<Texture>(width, height));
}

}  // namespace

void Describe(TypeBuilder<TextureFilter>& type) {
  type.Value("Nearest", TextureFilter::Nearest).Value("Smooth", TextureFilter::Smooth);
}

void Describe(TypeBuilder<TextureWrap>& type) {
  type.Value("Repeat", TextureWrap::Repeat).Value("Clamp", TextureWrap::Clamp);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Base<Asset>()
      .LoadsFrom(".png")
      .Constructor<&NewTexture>()
      .Property<&Texture::Width>("width", Scripted)
      .Property<&Texture::Height>("height", Scripted)
      .Field<&Texture::filter>("filter", Scripted)
      .Field<&Texture::wrap>("wrap", Scripted)
      .Method<&Texture::GetPixel>("GetPixel", Scripted)
      .Method<&Texture::SetPixel>("SetPixel", Scripted, {"x", "y", "color"})
      .Method<&Texture::SetPixels>("SetPixels", Scripted);
}

Texture::Texture(int width, int height, Painter deferred) {
  Resize(width, height);
  // Set after `Resize`, which clears the painter.
  painter = std::move(deferred);
}

Texture& Texture::White() {
  struct WhiteTexture {
    Texture texture{1, 1, [](std::span<Color32> pixels) { pixels[0] = Color32(); }};
  };
  return World::Get<WhiteTexture>().texture;
}

void Texture::Load(const AssetSource& source) {
  SetFile(source.Bytes(), source.Origin());
}

void Texture::SetFile(std::string file, const std::string& origin) {
  int fileWidth = 0;
  int fileHeight = 0;
  // Checked before anything changes, so a bad file leaves the texture as it was.
  if (!stbi_info_from_memory(BytesOf(file), static_cast<int>(file.size()), &fileWidth, &fileHeight,
                             nullptr)) {
    throw Error("this is no picture");
  }
  Resize(fileWidth, fileHeight);
  reductions = kFileReductions;
  painter = std::bind_front(Decode, std::move(file), origin);
}

std::string Texture::EncodePng() const {
  std::string file;
  const auto append = [](void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(bytes), size);
  };
  // Starts at the last row in memory, the top one, and the negative stride walks back to the
  // first: a width of 4 steps by -16 bytes.
  const Color32* topRow = &Pixels()[IndexOf(0, height - 1)];
  stbi_write_png_to_func(append, &file, width, height, kChannels, topRow, -width * kChannels);
  return file;
}

void Texture::Resize(int newWidth, int newHeight) {
  if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > kMaxSize) {
    throw Error("a texture cannot be {} x {} pixels", newWidth, newHeight);
  }
  width = newWidth;
  height = newHeight;
  pixels.clear();
  // A painter left from before would fill a span of the wrong size, or bring back the old picture.
  painter = nullptr;
  ++revision;
}

std::span<const Color32> Texture::Pixels() const {
  if (pixels.empty()) {
    pixels.assign(size_t(width) * height, Color32{0, 0, 0, 0});
    // Taken out before it runs, so it cannot run twice; the file's bytes it holds are freed right
    // after.
    if (painter) std::exchange(painter, nullptr)(pixels);
  }
  return pixels;
}

std::span<Color32> Texture::EditPixels() {
  // Runs a waiting painter first, or the edit would start from an empty vector. The revision rises
  // once per call, so later writes through an old span go unnoticed.
  Pixels();
  ++revision;
  return pixels;
}

void Texture::SetPixels(const std::vector<Color32>& newPixels) {
  if (newPixels.size() != size_t(width) * height) {
    throw Error("{} pixels do not fill a texture of {} x {}", newPixels.size(), width, height);
  }
  // A painter still waiting does no harm: it runs only while `pixels` is empty, and `Resize`,
  // which empties it, drops the painter too.
  pixels = newPixels;
  ++revision;
}

Color Texture::GetPixel(int x, int y) const {
  return Pixels()[IndexOf(x, y)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
  EditPixels()[IndexOf(x, y)] = Color32::From(color);
}

size_t Texture::IndexOf(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) {
    throw Error("pixel ({}, {}) is outside a picture of {} x {}", x, y, width, height);
  }
  // In a picture 4 wide, (1, 2) is 2 * 4 + 1 = 9.
  return size_t(y) * width + x;
}

}  // namespace velkor
