#pragma once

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
  /// The sprites of one atlas on one canvas.
  struct CanvasGraphicGroup {
    Ref<Canvas> canvas;
    int AtlasID = 0;
    Ref<SpriteGraphic> graphic;
  };

  /// Where a text was last seen.
  struct ListenerData {
    bool operator==(const ListenerData&) const = default;

    Vector3 worldpos;
    Quaternion worldquat;
    Vector3 scale;
  };

  /// A new one, without a graphic yet, if there is none.
  CanvasGraphicGroup& FindGraphicGroup(Ref<Canvas> canvas, int atlasId);
  Ref<SpriteGraphic> FindGraphic(InlineText& text, SpriteAsset& atlas) override;
  bool HasMoved(InlineText& text) override;
  void Rebuild(const std::vector<Ref<InlineText>>& queued) override;

  /// Static, but its object is a Ref, which goes empty with the world.
  static inline Stock stock{"GroupRenderPool", 4, {}};

  std::vector<CanvasGraphicGroup> graphicTasks;
  std::map<Ref<InlineText>, ListenerData> listeners;
};

}  // namespace velkor
