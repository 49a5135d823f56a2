#pragma once

#include "ui/rich_text/parser_transmit.h"

namespace velkor {

/// Turns "[2#smile]" into placeholders and a sprite of atlas 2. A tag that names no known sprite
/// vanishes.
class EmojiParser : public IParser {
 public:
  bool ParsetContent(InlineText& text, TextFiller& textfiller, const TagMatch& data,
                     int matchindex) override;

  float scale = 1.2f;  ///< A sprite's size against that of a letter.

 private:
  void FillSpriteTag(InlineText& text, TextFiller& textfiller, int matchindex, int atlasId,
                     const std::string& tag);
  /// Enlarged by `scale`, in canvas units; zero when the font draws nothing for it.
  Vector2 MeasurePlaceholder(const InlineText& text);

  TextGenerator spaceGen;
  // A text full of sprites is measured once a frame.
  int cacheframecnt = -1;
  ObjectId cachetext;
  Vector2 cachedCell;
};

}  // namespace velkor
