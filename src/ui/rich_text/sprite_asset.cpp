/*
 * Describes the stored form of sprite atlases and completes them as they load. What the content
 * leaves out is derived: the atlas's name from the asset's, and a frame's corners and the shared
 * texture from its sprite. Loading fails with an error if a sprite used in this way lies on
 * another texture.
 */
#include "ui/rich_text/sprite_asset.h"

#include "platform/assets/asset_source.h"
#include "platform/core/error.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace velkor {
namespace {

// Makes a frame from the short form, which is just a sprite. The corners stay empty, which is what
// makes `Load` take them from the sprite.
SpriteInfo FrameOf(Ref<Sprite> sprite) {
  return {sprite, sprite ? sprite->name : "", {}};
}

}  // namespace

void SpriteInfo::Describe(TypeBuilder<SpriteInfo>& type) {
  type.ShortForm<&FrameOf>()
      .Field<&SpriteInfo::sprite>("sprite", Stored)
      .Field<&SpriteInfo::tag>("tag", Stored)
      .Field<&SpriteInfo::uv>("uv", Stored);
}

void SpriteInfoGroup::Describe(TypeBuilder<SpriteInfoGroup>& type) {
  type.Field<&SpriteInfoGroup::tag>("tag", Stored | Scripted)
      .Field<&SpriteInfoGroup::spritegroups>("spritegroups", Stored)
      .Field<&SpriteInfoGroup::size>("size", Stored)
      .Field<&SpriteInfoGroup::width>("width", Stored)
      .Field<&SpriteInfoGroup::x>("x", Stored)
      .Field<&SpriteInfoGroup::y>("y", Stored);
}

void SpriteAsset::Describe(TypeBuilder<SpriteAsset>& type) {
  type.Base<Asset>()
      .LoadsFrom(".asset")
      .Field<&SpriteAsset::AssetName>("AssetName", Stored)
      .Field<&SpriteAsset::ID>("ID", Stored)
      .Field<&SpriteAsset::texSource>("texSource", Stored)
      .Field<&SpriteAsset::listSpriteGroup>("listSpriteGroup", Stored);
}

void SpriteAsset::Load(const AssetSource& source) {
  // The base call comes first, because the steps below only fill in what is still empty after it.
  Asset::Load(source);
  if (AssetName.empty()) AssetName = name;
  for (SpriteInfoGroup& group : listSpriteGroup) {
    for (SpriteInfo& frame : group.spritegroups) {
      // Frames that bring their own corners are left as they are, and their sprite's texture is
      // not compared.
      if (frame.uv.empty() && frame.sprite) TakeFromSprite(frame, source);
    }
  }
}

// Compares the tags of frames, not those of the groups, and answers null if none fits.
Ref<Sprite> SpriteAsset::GetSpriteByName(const std::string& strName) const {
  for (const SpriteInfoGroup& group : listSpriteGroup) {
    for (const SpriteInfo& frame : group.spritegroups) {
      if (frame.tag == strName) return frame.sprite;
    }
  }
  return nullptr;
}

void SpriteAsset::TakeFromSprite(SpriteInfo& frame, const AssetSource& source) {
  // If the content names no texture, the first sprite that gets here sets it, and later ones must
  // match.
  if (!texSource) texSource = frame.sprite->texture;
  if (texSource != frame.sprite->texture) {
    throw Error("{}: {} is on another texture than the rest", source.Origin(), frame.sprite->name);
  }
  const Vector2 min = frame.sprite->Uv().Min();
  const Vector2 max = frame.sprite->Uv().Max();
  // The larger y is the upper edge. A sprite from (0, 0.5) to (0.25, 1) gives (0, 1), (0.25, 1),
  // (0.25, 0.5) and (0, 0.5), in the order that `uv` promises.
  frame.uv = {{min.x, max.y}, max, {max.x, min.y}, min};
}

void FaceAsset::Describe(TypeBuilder<FaceAsset>& type) {
  type.Base<Component>().Field<&FaceAsset::m_spriteAsset>("m_spriteAsset", Stored | Scripted);
}

}  // namespace velkor
