#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "ui/rich_text/emoji_render.h"
#include "ui/rich_text/sprite_asset.h"

namespace velkor {

/// Knows the inline sprites of the rich texts below it, and owns the renderer that draws them.
class InlineManager : public Component {
 public:
  static void Describe(TypeBuilder<InlineManager>& type);

  /// Both are empty for an unknown tag. The group lasts as long as the atlas.
  struct FoundSprite {
    Ref<SpriteAsset> atlas;
    const SpriteInfoGroup* group = nullptr;
  };

  bool HasInit() const { return hasInit; }
  /// Frames a second.
  float AnimationSpeed() const { return animationSpeed; }
  void SetAnimationSpeed(float speed);
  EmojiRenderType RenderType() const { return renderType; }
  /// The new renderer takes over the old one's texts and atlases.
  void SetRenderType(EmojiRenderType type);

  /// As it wakes: the next four, in their order.
  void Initialize();
  void InitRender();
  void PreLoad();
  /// Of two atlases with one tag, the later wins.
  void RebuildTagList();
  /// Has every active rich text below it parsed again.
  void ForceRebuild();
  void ClearAllSprites();

  /// From the bundle "ChatFace".
  virtual Ref<SpriteAsset> InstantiateSpriteAsset(const std::string& filepath);
  /// Loads it unless it is known.
  Ref<SpriteAsset> FindAtlas(const std::string& atlasname);
  Ref<SpriteAsset> FindAtlas(int atlasID) const;
  bool CanRendering(int atlasId) const { return bool(FindAtlas(atlasId)); }
  bool CanRendering(const std::string& tagName) const { return spriteMap.contains(tagName); }
  FoundSprite FindSpriteGroup(const std::string& tagName) const;

  bool isRendering(Ref<SpriteAsset> asset) const;
  /// Its tags count from the next `RebuildTagList`.
  void PushRenderAtlas(Ref<SpriteAsset> asset);
  /// Answers the renderer, unless there is none or the text was queued already.
  Ref<IEmojiRender> Register(InlineText& key);
  void UnRegister(InlineText& key);

  std::vector<std::string> PreparedAtlas;  ///< File names; folders and extensions are dropped.
  Rect rectOffest;                         ///< Templates carry it; nothing reads it.

 private:
  void OnWake() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  std::vector<Ref<SpriteAsset>> sharedAtlases;
  std::map<std::string, FoundSprite> spriteMap;
  std::unique_ptr<IEmojiRender> render;
  EmojiRenderType renderType = EmojiRenderType::RenderUnit;
  float animationSpeed = 5;
  bool hasInit = false;
};

}  // namespace velkor
