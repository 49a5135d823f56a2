#include "ui/rich_text/emoji_render_group.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/transform.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/sprite_graphic.h"

namespace velkor {

Ref<SpriteGraphic> EmojiRenderGroup::FindGraphic(InlineText& text, SpriteAsset& atlas) {
  Ref<SpriteGraphic>& graphic = graphicGroups[{text.GetCanvas(), atlas.ID}];
  if (!graphic) graphic = CreateSpriteRender(stock, manager.GetTransform());
  return graphic;
}

bool EmojiRenderGroup::HasMoved(InlineText& text) {
  const Transform& transform = text.GetTransform();
  const ListenerData now{transform.Position(), transform.Rotation(), transform.LocalScale()};
  ListenerData& last = listeners.try_emplace(text, now).first->second;
  if (last == now) return false;
  last = now;
  return true;
}

void EmojiRenderGroup::Rebuild(const std::vector<Ref<InlineText>>& queued) {
  for (const Ref<InlineText> text : queued) {
    if (!IsRegistered(text)) listeners.erase(text);
  }
  Quads quads;
  for (const Ref<InlineText> text : GetAllRenders())
    Parse(*text, quads);
  for (const auto& [key, graphic] : graphicGroups)
    RefreshSubUIMesh(graphic, quads);
}

}  // namespace velkor
