#pragma once

#include "ui/rich_text/emoji_render.h"

namespace velkor {

/// Gives each text a graphic for each atlas, as a child, so that the sprites move with the text.
class UnitRender final : public IEmojiRender {
 public:
  explicit UnitRender(InlineManager& manager) : IEmojiRender(manager) {}

  EmojiRenderType renderType() const override { return EmojiRenderType::RenderUnit; }

 private:
  Ref<SpriteGraphic> FindGraphic(InlineText& text, SpriteAsset& atlas) override;
  void Rebuild(const std::vector<Ref<InlineText>>& queued) override;

  /// Static, but its object is a Ref, which goes empty with the world.
  static inline Stock stock{"UnitRenderPool", 10, {}};

  std::map<Ref<InlineText>, std::map<Ref<SpriteAsset>, Ref<SpriteGraphic>>> textGraphics;
};

}  // namespace velkor
