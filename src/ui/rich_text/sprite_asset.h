#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Sprite;
class Texture;

/// One frame of an inline sprite. Content may give just the name of its sprite.
struct SpriteInfo {
  static void Describe(TypeBuilder<SpriteInfo>& type);

  Ref<Sprite> sprite;
  std::string tag;
  /// Upper left, upper right, lower right, lower left; by default those of the sprite.
  std::vector<Vector2> uv;
};

/// What one tag of a rich text shows.
struct SpriteInfoGroup {
  static void Describe(TypeBuilder<SpriteInfoGroup>& type);

  std::string tag;
  std::vector<SpriteInfo> spritegroups;  ///< The frames, in playing order.
  float size = 24;                       ///< The largest that it is shown, in canvas units.
  /// Assets carry these three; nothing reads them.
  float width = 1;
  float x = 0;
  float y = 0;
};

/// An atlas of inline sprites, all on one texture.
class SpriteAsset : public Asset {
 public:
  static void Describe(TypeBuilder<SpriteAsset>& type);

  void Load(const AssetSource& source) override;
  /// Of the first frame with this `tag`.
  Ref<Sprite> GetSpriteByName(const std::string& strName) const;

  std::string AssetName;   ///< By default, its file's.
  int ID = 0;              ///< The number that tags give.
  Ref<Texture> texSource;  ///< By default, that of its sprites.
  std::vector<SpriteInfoGroup> listSpriteGroup;

 private:
  void TakeFromSprite(SpriteInfo& frame, const AssetSource& source);
};

/// Lets a script reach an atlas.
class FaceAsset : public Component {
 public:
  static void Describe(TypeBuilder<FaceAsset>& type);

  Ref<SpriteAsset> m_spriteAsset;
};

}  // namespace velkor
