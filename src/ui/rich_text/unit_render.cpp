/*
 * Keeps one graphic for each pair of text and atlas, made when first asked for, and refreshes
 * those of the queued texts from quads parsed once per text.
 */
#include "ui/rich_text/unit_render.h"

#include "platform/scene/world.h"
#include "ui/rich_text/emoji_tools.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/sprite_asset.h"
#include "ui/rich_text/sprite_graphic.h"

namespace velkor {

struct UnitRender::Pool : Stock {
  Pool() : Stock{"UnitRenderPool", 10} {}
};

Ref<SpriteGraphic> UnitRender::FindGraphic(InlineText& text, SpriteAsset& atlas) {
  Ref<SpriteGraphic>& graphic = textGraphics[text][atlas];
  if (!graphic) graphic = CreateSpriteRender(World::Get<Pool>(), text.GetTransform());
  return graphic;
}

void UnitRender::Rebuild(const std::vector<Ref<InlineText>>& queued) {
  EmojiTools::BeginSample("Emoji_UnitRebuild");
  for (const Ref<InlineText> text : queued) {
    Quads quads;
    // A text that is no longer registered is not parsed, so its graphics are refreshed with no
    // quads.
    if (IsRegistered(text)) Parse(*text, quads);
    for (const auto& [atlas, graphic] : textGraphics[text]) {
      RefreshSubUIMesh(graphic, quads);
    }
  }
  // A key goes empty when its text is gone, and its entry is dropped here.
  std::erase_if(textGraphics, [](const auto& entry) { return !entry.first; });
  EmojiTools::EndSample();
}

}  // namespace velkor
