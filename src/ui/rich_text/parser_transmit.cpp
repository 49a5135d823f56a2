/*
 * Cuts a rich text into plain stretches and tags, copies the stretches into a filler and lets the
 * parsers append what stands for each tag. The filler can count the glyphs built so far, for
 * callers that need positions in the layout. One `ParserTransmit` serves the whole world, so its
 * parsers and their order are shared by all texts, and the tags taken in one text can change the
 * order for the next.
 */
#include "ui/rich_text/parser_transmit.h"

#include <algorithm>
#include <optional>

#include "platform/canvas/text/paragraph.h"
#include "platform/core/error.h"
#include "platform/scene/world.h"
#include "ui/rich_text/emoji_parser.h"

namespace velkor {
namespace {

/// Tags in one text that make a parser very busy.
constexpr int kHot = 100;

struct FoundTag {
  size_t begin;
  size_t end;
  TagMatch match;
};

// By hand, since a regular expression would run out of stack on a long message.
std::optional<FoundTag> FindTag(std::string_view text, size_t from) {
  constexpr size_t kNone = std::string_view::npos;
  // Accepts "[2#smile]" as number "2" and name "smile", and "[#smile]" with an empty number. A
  // bracket followed by anything else is passed over, and the search goes on at the next one.
  for (size_t open = text.find('[', from); open != kNone; open = text.find('[', open + 1)) {
    const size_t digits = open + 1 + text.substr(open + 1).starts_with('-');
    const size_t hash = text.find_first_not_of("0123456789", digits);
    if (hash == kNone || text[hash] != '#') continue;
    // A name has one character at least, whatever that is.
    const size_t close = text.find(']', hash + 2);
    // With no "]" from here on, a later "[" cannot be closed either.
    if (close == kNone) break;
    const TagMatch match{text.substr(open + 1, hash - open - 1),
                         text.substr(hash + 1, close - hash - 1)};
    return FoundTag{open, close + 1, match};
  }
  return std::nullopt;
}

}  // namespace

TextFiller::TextFiller(TextSettings settings) : settings(settings) {
  // Both are turned off so that the count covers the whole contents, whatever the size of the
  // text's rectangle. The parameter hides the member, hence `this`.
  this->settings.wrap = false;
  this->settings.truncate = false;
}

int TextFiller::GlyphCount() {
  const Paragraph added(std::string_view(contents).substr(countedBytes), settings);
  // Moves the mark to the end, so the next call lays out only what is appended after this one.
  countedBytes = contents.size();
  glyphCount +=
      static_cast<int>(std::ranges::count_if(added.characters, &Paragraph::Character::HasGlyph));
  return glyphCount;
}

bool HrefParser::ParsetContent(InlineText&, TextFiller&, const TagMatch&, int) {
  throw Error("rich text does not support links");
}

ParserTransmit& ParserTransmit::mIns() {
  return World::Get<ParserTransmit>();
}

ParserTransmit::ParserTransmit() {
  AddParser(std::make_unique<EmojiParser>());
}

bool ParserTransmit::RemoveParser(const IParser& parser) {
  // Erasing destroys the parser, so the caller's reference is dead once this answers true.
  return std::erase_if(parsers, [&](const auto& listed) { return listed.get() == &parser; }) > 0;
}

void ParserTransmit::DoParse(InlineText& text, TextFiller& fillbuilder, std::string_view content) {
  size_t done = 0;
  // Without parsers the loop is never entered, and the tags stay in the text as typed. Otherwise
  // "a[#x]b" appends "a", offers the tag, and leaves "b" for the final append.
  for (int matchIndex = 0; !parsers.empty(); ++matchIndex) {
    const std::optional<FoundTag> tag = FindTag(content, done);
    if (!tag) break;
    fillbuilder.Append(content.substr(done, tag->begin - done));
    done = tag->end;
    // A parser must not add or remove parsers while it handles a tag, since this loop is walking
    // the vector.
    for (const auto& parser : parsers) {
      if (parser->ParsetContent(text, fillbuilder, tag->match, matchIndex)) ++parser->Hot;
    }
  }
  fillbuilder.Append(content.substr(done));
  SortList();
}

void ParserTransmit::SortList() {
  // It takes 101 tags in one text to cause a sort. Parsers with equal counts keep their order, and
  // the counts start from 0 again for the next text.
  if (std::ranges::any_of(parsers, [](const auto& parser) { return parser->Hot > kHot; })) {
    std::ranges::stable_sort(parsers, std::greater(), &IParser::Hot);
  }
  for (const auto& parser : parsers) {
    parser->Hot = 0;
  }
}

}  // namespace velkor
