#pragma once

#include <map>

#include "platform/render/sprite.h"

namespace velkor {

/// An ".atlas" file: the pictures in its folder and below as sprites that share textures, and so
/// draw calls. See docs/content/drawing.md.
class SpriteAtlas : public Asset {
 public:
  static void Describe(TypeBuilder<SpriteAtlas>& type);

  static constexpr const char* kExtension = ".atlas";

  void Load(const AssetSource& source) override;

  /// By its file's name without folder and extension, in any letter case. None when unknown.
  Ref<Sprite> GetSprite(const std::string& spriteName) const;
  /// By its file's exact path in the bundle.
  Ref<Sprite> SpriteOfFile(const std::string& file) const;
  /// In the order of their names.
  std::vector<Ref<Sprite>> Sprites() const;

 private:
  void AddPictures(const AssetSource& source, float pixelsPerUnit);

  std::map<std::string, std::unique_ptr<Sprite>> byFile;
  std::map<std::string, Ref<Sprite>> byName;
  std::vector<std::unique_ptr<Texture>> pages;
};

}  // namespace velkor
