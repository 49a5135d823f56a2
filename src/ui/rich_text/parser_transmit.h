#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/text/text_generator.h"

namespace velkor {

class InlineText;

/// The text that is laid out in place of a rich text, as the parsers build it.
class TextFiller {
 public:
  explicit TextFiller(TextSettings settings);

  void Append(std::string_view piece) { contents += piece; }
  const std::string& Contents() const { return contents; }
  /// The quads that the text generator makes of the contents. What was appended since the last call
  /// is counted as a whole, since the pieces around a vanished tag may join into markup.
  int GlyphCount();

 private:
  TextSettings settings;
  std::string contents;
  size_t countedBytes = 0;
  int glyphCount = 0;
};

/// One tag of a rich text: "[", an optional number, "#", a name and "]".
struct TagMatch {
  std::string_view number;
  std::string_view name;
};

/// Turns tags into text and inline items.
class IParser {
 public:
  virtual ~IParser() = default;

  /// Answers whether the tag was its business. The tag shows as whatever the parsers append.
  virtual bool ParsetContent(InlineText& text, TextFiller& textfiller, const TagMatch& data,
                             int matchindex) = 0;

  int Hot = 0;  ///< The tags that it has taken in the current text.
};

/// Refuses every tag with an error: rich texts have no links.
class HrefParser : public IParser {
 public:
  bool ParsetContent(InlineText&, TextFiller&, const TagMatch&, int) override;
};

/// Finds the tags of a text, and offers each to all the parsers.
class ParserTransmit {
 public:
  static ParserTransmit& mIns();

  /// With an `EmojiParser`.
  ParserTransmit();

  void AddParser(std::unique_ptr<IParser> parser) { parsers.push_back(std::move(parser)); }
  bool RemoveParser(const IParser& parser);
  void DoParse(InlineText& text, TextFiller& fillbuilder, std::string_view content);

 private:
  /// Once one of them has been very busy, puts the busiest first.
  void SortList();

  std::vector<std::unique_ptr<IParser>> parsers;
};

}  // namespace velkor
