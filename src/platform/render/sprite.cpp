/*
 * Builds sprites three ways: by script from a given texture, from a bundle file, or around a
 * texture the sprite owns. Loading asks the bundle's atlases first and copies what one of them
 * made of the file; when none has it, the picture becomes a texture of the sprite's own.
 */
#include "platform/render/sprite.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_source.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite_atlas.h"

namespace velkor {
namespace {

SpriteBorder EvenBorder(float pixels) {
  return {pixels, pixels, pixels, pixels};
}

// The sprite only refers to `texture` and does not keep it alive. Without `rect` it shows
// everything: a 64 x 32 texture gives (0, 0, 64, 32).
Ref<Sprite> NewSprite(Texture& texture, std::optional<Rect> rect) {
  auto sprite = std::make_unique<Sprite>();
  sprite->texture = texture;
  sprite->rect = rect.value_or(Rect::FromCorners({}, texture.Size()));
  return KeepAsset(std::move(sprite));
}

// The first atlas holding this exact path wins. An atlas loads its pictures as textures, not
// sprites, so the search does not lead back here.
Ref<Sprite> FindInAtlases(const AssetSource& source) {
  for (const std::string& file : source.Bundle().Files()) {
    if (!file.ends_with(SpriteAtlas::kExtension)) continue;
    const Ref<Sprite> sprite = source.Require<SpriteAtlas>(file).SpriteOfFile(source.File());
    if (sprite) return sprite;
  }
  return nullptr;
}

}  // namespace

void SpriteBorder::Describe(TypeBuilder<SpriteBorder>& type) {
  type.ShortForm<&EvenBorder>()
      .Field<&SpriteBorder::left>("left", Stored | Scripted)
      .Field<&SpriteBorder::bottom>("bottom", Stored | Scripted)
      .Field<&SpriteBorder::right>("right", Stored | Scripted)
      .Field<&SpriteBorder::top>("top", Stored | Scripted);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Asset>()
      .LoadsFrom(".png")
      .Constructor<&NewSprite>()
      .Field<&Sprite::texture>("texture", Scripted | ReadOnly)
      .Field<&Sprite::rect>("rect", Scripted)
      .Field<&Sprite::pivot>("pivot", Scripted)
      .Field<&Sprite::border>("border", Scripted)
      .Field<&Sprite::pixelsPerUnit>("pixelsPerUnit", Scripted);
}

Sprite::Sprite(std::unique_ptr<Texture> whole) {
  Adopt(std::move(whole));
}

void Sprite::Load(const AssetSource& source) {
  if (const Ref<Sprite> packed = FindInAtlases(source)) {
    texture = packed->texture;
    rect = packed->rect;
    pivot = packed->pivot;
    border = packed->border;
    pixelsPerUnit = packed->pixelsPerUnit;
    return;
  }
  auto whole = std::make_unique<Texture>();
  // This reads just the size, which `Adopt` needs for `rect`.
  whole->Load(source);
  Adopt(std::move(whole));
}

void Sprite::Adopt(std::unique_ptr<Texture> whole) {
  ownTexture = std::move(whole);
  // With Repeat, smooth filtering would blend in pixels from the opposite edge.
  ownTexture->wrap = TextureWrap::Clamp;
  texture = ownTexture.get();
  rect = Rect::FromCorners({}, ownTexture->Size());
}

}  // namespace velkor
