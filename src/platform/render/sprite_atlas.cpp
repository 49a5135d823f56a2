/*
 * Turns the pictures under an atlas file's folder into sprites, placing those that fit on shared
 * pages. Loading reads the settings, then makes a sprite for each readable picture, and last
 * applies the settings meant for single sprites, which must exist by then. The sprites are owned
 * by path and found by lower-case name through a second map. An atlas that names another with
 * "from" only borrows that one's names.
 */
#include "platform/render/sprite_atlas.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_source.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/page_packer.h"

namespace velkor {
namespace {

constexpr std::string_view kPictureExtension = ".png";

/// What an atlas file may say of one sprite.
struct SpriteSettings {
  static void Describe(TypeBuilder<SpriteSettings>& type) {
    type.Field<&SpriteSettings::pivot>("pivot", Stored)
        .Field<&SpriteSettings::border>("border", Stored)
        .Field<&SpriteSettings::pixelsPerUnit>("pixelsPerUnit", Stored);
  }

  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  // When absent, the atlas's own value holds: with 32 there, a sprite without one gets 32.
  std::optional<float> pixelsPerUnit;
};

struct AtlasFile {
  static void Describe(TypeBuilder<AtlasFile>& type) {
    type.Field<&AtlasFile::from>("from", Stored)
        .Field<&AtlasFile::pixelsPerUnit>("pixelsPerUnit", Stored)
        .Field<&AtlasFile::sprites>("sprites", Stored);
  }

  Ref<SpriteAtlas> from;
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  std::map<std::string, SpriteSettings> sprites;
};

// Keeps the final slash, so "ui/main.atlas" gives "ui/", which does not match "ui2/a.png". Without
// a slash, `rfind` gives npos, adding 1 wraps to 0, and the empty result matches every file.
std::string FolderOf(const std::string& file) {
  return file.substr(0, file.rfind('/') + 1);
}

// The file must end in ".png", as the length is cut without a check: "ui/icons/Coin.png" has 17
// characters, less 9 for the folder and 4 for the extension, leaving "Coin".
std::string PictureName(const std::string& file) {
  const size_t start = FolderOf(file).size();
  return file.substr(start, file.size() - start - kPictureExtension.size());
}

/// Null, with a log line, for a bad file: it must not cost the atlas its other pictures.
std::unique_ptr<Texture> LoadPicture(const AssetSource& source) {
  try {
    auto picture = std::make_unique<Texture>();
    picture->Load(source);
    return picture;
  } catch (const std::exception& problem) {
    Log::Error("{}: {}", source.Origin(), problem.what());
    return nullptr;
  }
}

}  // namespace

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
  type.Base<Asset>()
      .LoadsFrom(kExtension)
      .Property<&SpriteAtlas::Sprites>("sprites", Scripted)
      .Method<&SpriteAtlas::GetSprite>("GetSprite", Scripted);
}

void SpriteAtlas::Load(const AssetSource& source) {
  const Json json = source.ParseJson();
  AtlasFile file;
  source.Reader().Read(json, ViewOf(file));

  if (file.from) {
    if (!file.sprites.empty()) json["sprites"].Fail("these belong in the atlas named by \"from\"");
    // The sprites still belong to the other atlas. `byFile` stays empty here, so a search by path
    // passes over this one.
    byName = file.from->byName;
    return;
  }
  AddPictures(source, file.pixelsPerUnit);
  // An entry replaces all three values, so one that leaves out `pivot` sets it to the middle.
  // Names match in any letter case, and one that matches no picture fails the load.
  for (const auto& [spriteName, settings] : file.sprites) {
    const Ref<Sprite> sprite = GetSprite(spriteName);
    if (!sprite) json["sprites"][spriteName].Fail("the atlas has no such picture");
    sprite->pivot = settings.pivot;
    sprite->border = settings.border;
    sprite->pixelsPerUnit = settings.pixelsPerUnit.value_or(file.pixelsPerUnit);
  }
}

void SpriteAtlas::AddPictures(const AssetSource& source, float pixelsPerUnit) {
  const std::string folder = FolderOf(source.File());
  PagePacker packer;
  for (const std::string& file : source.Bundle().Files()) {
    if (!file.starts_with(folder) || !file.ends_with(kPictureExtension)) continue;
    std::unique_ptr<Texture> picture = LoadPicture({source.Bundle(), file});
    if (!picture) continue;

    std::unique_ptr<Sprite>& sprite = byFile[file];
    if (PagePacker::Takes(*picture)) {
      sprite = std::make_unique<Sprite>();
      // The packer is given the sprite itself, which has no texture or rectangle yet; the map's
      // pointer keeps its address steady while more are added.
      packer.Add(std::move(picture), *sprite);
    } else {
      sprite = std::make_unique<Sprite>(std::move(picture));
    }
    sprite->name = PictureName(file);
    sprite->pixelsPerUnit = pixelsPerUnit;
    // `emplace` keeps the first of two equal names: after "a/Coin.png", "b/coin.png" can be
    // reached by path only.
    byName.emplace(ToLower(sprite->name), sprite.get());
  }
  pages = packer.Pack();
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  const auto found = byName.find(ToLower(spriteName));
  return found == byName.end() ? nullptr : found->second;
}

Ref<Sprite> SpriteAtlas::SpriteOfFile(const std::string& file) const {
  const auto found = byFile.find(file);
  return found == byFile.end() ? nullptr : found->second.get();
}

std::vector<Ref<Sprite>> SpriteAtlas::Sprites() const {
  std::vector<Ref<Sprite>> all;
  for (const auto& [spriteName, sprite] : byName) {
    all.push_back(sprite);
  }
  return all;
}

}  // namespace velkor
