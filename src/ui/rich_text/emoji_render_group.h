#pragma once

#include <utility>

#include "platform/core/quaternion.h"
#include "ui/rich_text/emoji_render.h"

namespace velkor {

class Canvas;

/// Batches all sprites of one canvas and atlas into one graphic under the manager's object, and so
/// has to follow the texts as they move. Only masks at or above the manager clip the sprites.
class EmojiRenderGroup final : public IEmojiRender {
 public:
  explicit EmojiRenderGroup(InlineManager& manager) : IEmojiRender(manager) {}

  EmojiRenderType renderType() const override { return EmojiRenderType::RenderGroup; }

 private:
  /// Where a text was last seen.
  struct ListenerData {
    bool operator==(const ListenerData&) const = default;

    Vector3 worldpos;
    Quaternion worldquat;
    Vector3 scale;
  };

  Ref<SpriteGraphic> FindGraphic(InlineText& text, SpriteAsset& atlas) override;
  bool HasMoved(InlineText& text) override;
  void Rebuild(const std::vector<Ref<InlineText>>& queued) override;

  static inline Stock stock{"GroupRenderPool", 4, {}};

  /// By canvas and atlas number.
  std::map<std::pair<Ref<Canvas>, int>, Ref<SpriteGraphic>> graphicGroups;
  std::map<Ref<InlineText>, ListenerData> listeners;
};

}  // namespace velkor
