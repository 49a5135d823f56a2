/*
 * Draws the sprites of many texts through shared graphics, looked up by canvas and atlas id in
 * `graphicTasks`. As the graphics do not move with the texts, `HasMoved` compares each text's
 * placement with the one in `listeners` and has it rebuilt after a change.
 */
#include "ui/rich_text/emoji_render_group.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/sprite_graphic.h"

namespace velkor {

struct EmojiRenderGroup::Pool : Stock {
  Pool() : Stock{"GroupRenderPool", 4} {}
};

// The reference holds only until another group is added, as the vector may then move its elements.
EmojiRenderGroup::CanvasGraphicGroup& EmojiRenderGroup::FindGraphicGroup(Ref<Canvas> canvas,
                                                                         int atlasId) {
  for (CanvasGraphicGroup& group : graphicTasks) {
    if (group.canvas == canvas && group.AtlasID == atlasId) return group;
  }
  return graphicTasks.emplace_back(CanvasGraphicGroup{canvas, atlasId, nullptr});
}

Ref<SpriteGraphic> EmojiRenderGroup::FindGraphic(InlineText& text, SpriteAsset& atlas) {
  Ref<SpriteGraphic>& graphic = FindGraphicGroup(text.GetCanvas(), atlas.ID).graphic;
  if (!graphic) graphic = CreateSpriteRender(World::Get<Pool>(), manager.GetTransform());
  return graphic;
}

bool EmojiRenderGroup::HasMoved(InlineText& text) {
  const Transform& transform = text.GetTransform();
  const ListenerData now{transform.Position(), transform.Rotation(), transform.LocalScale()};
  // A text seen for the first time is stored as it is now and so counts as unmoved; registering
  // has queued it already.
  ListenerData& last = listeners.try_emplace(text, now).first->second;
  if (last == now) return false;
  last = now;
  return true;
}

void EmojiRenderGroup::Rebuild(const std::vector<Ref<InlineText>>& queued) {
  for (const Ref<InlineText> text : queued) {
    if (!IsRegistered(text)) listeners.erase(text);
  }
  // All registered texts are parsed again, not just the queued ones, because a graphic's mesh
  // mixes the quads of several texts and is replaced as a whole.
  Quads quads;
  for (const Ref<InlineText> text : GetAllRenders()) {
    Parse(*text, quads);
  }
  // Runs after the parsing, which may add groups. Groups that received no quads are visited too,
  // so that their graphics are emptied.
  for (const CanvasGraphicGroup& group : graphicTasks) {
    RefreshSubUIMesh(group.graphic, quads);
  }
}

}  // namespace velkor
