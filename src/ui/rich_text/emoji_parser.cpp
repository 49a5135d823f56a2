/*
 * Replaces a sprite tag in a text by placeholder characters that keep room for the sprite, and
 * records what to draw there. `ParsetContent` reads the atlas number and `FillSpriteTag` does the
 * rest, sizing the sprite by the placeholder that `MeasurePlaceholder` lays out in the text's own
 * settings.
 */
#include "ui/rich_text/emoji_parser.h"

#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/inline_text.h"

namespace velkor {
namespace {

constexpr char kPlaceholder[] = "占";

}  // namespace

bool EmojiParser::ParsetContent(InlineText& text, TextFiller& textfiller, const TagMatch& data,
                                int matchindex) {
  // A tag without a number means atlas 0; a number that cannot be parsed becomes -1.
  const int atlasId = data.number.empty() ? 0 : ParseInt(data.number).value_or(-1);
  FillSpriteTag(text, textfiller, matchindex, atlasId, std::string(data.name));
  // True even if no sprite was added, so an unknown tag still counts as handled.
  return true;
}

void EmojiParser::FillSpriteTag(InlineText& text, TextFiller& textfiller, int matchindex,
                                int atlasId, const std::string& tag) {
  const Ref<InlineManager> manager = text.Manager();
  if (!manager || !manager->CanRendering(atlasId)) return;
  const auto [atlas, group] = manager->FindSpriteGroup(tag);
  if (!group || group->spritegroups.empty()) return;
  manager->PushRenderAtlas(atlas);

  const Vector2 cell = MeasurePlaceholder(text);
  // Also keeps the division below from dividing by zero.
  if (cell.x <= 0 || cell.y <= 0) return;
  // The sprite is square and no larger than its group allows. A cell of 10 by 30 and a group size
  // of 24 give a size of 24, and 24 / 10 rounds to 2 placeholders.
  const float size = std::min(group->size, std::max(cell.x, cell.y));
  const int count = RoundToInt(size / std::min(cell.x, cell.y));
  if (count < 1) return;
  for (int i = 0; i < count; ++i) {
    textfiller.Append(kPlaceholder);
  }

  auto info = std::make_unique<SpriteTagInfo>();
  info->ID = atlasId;
  info->Tag = tag;
  info->Size = {size, size};
  info->uv = group->spritegroups.front().uv;
  // Has to follow the appending: the index is that of the last vertex of the last placeholder, at
  // four to a glyph. Five glyphs and two placeholders give 7 * 4 - 1 = 27.
  info->FillIdxAndPlaceHolder(textfiller.GlyphCount() * 4 - 1, matchindex, count);
  text.AddFillData(std::move(info));
}

Vector2 EmojiParser::MeasurePlaceholder(const InlineText& text) {
  if (cacheframecnt == Time::FrameCount() && cachetext == text.Id()) return cachedCell;
  cacheframecnt = Time::FrameCount();
  cachetext = text.Id();
  // Reset before measuring, so that an empty result is cached too and an old cell is not reused.
  cachedCell = {};
  TextSettings settings = text.GenerationSettings(text.GetRect().Size());
  settings.fontSize = ToInt(scale * settings.fontSize / settings.pixelsPerUnit);
  spaceGen.Generate(kPlaceholder, settings);
  const std::vector<Vertex>& quad = spaceGen.Vertices();
  if (!quad.empty()) {
    // Width is taken along the quad's top edge, height from its first corner down to its fourth.
    cachedCell = {quad[1].position.x - quad[0].position.x, quad[0].position.y - quad[3].position.y};
  }
  return cachedCell;
}

}  // namespace velkor
