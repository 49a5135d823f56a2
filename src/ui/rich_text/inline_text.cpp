/*
 * Turns a text with sprite tags into a layout text and a list of sprites, then into a mesh with
 * gaps where the sprites go. A change of the text arrives in `SetVerticesDirty`, which parses it
 * once a manager is ready; the parsers fill the list through `AddFillData`. The mesh build lays
 * out the result, gives each sprite its corners and registers the text with the manager. Sprites
 * refer to vertices by index, four to a glyph, so the list fits only the `outputText` it was
 * parsed with.
 */
#include "ui/rich_text/inline_text.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "ui/rich_text/emoji_tools.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/parser_transmit.h"

namespace velkor {
namespace {

constexpr int kQuad = 4;

struct RichTextOptions {
  bool safeMode = true;
};

// Drops opening colour tags: of "a<color=red>b" it keeps "a", skips past the ">" and goes on with
// "b". If a line break comes before the ">", everything up to and including the break is kept, and
// the search resumes after it.
std::string WithoutColorTags(std::string_view text) {
  constexpr std::string_view kOpening = "<color=";
  std::string result;
  while (true) {
    const size_t open = text.find(kOpening);
    if (open == text.npos) break;
    // The value is one character at least, and stays within its line.
    const size_t value = open + kOpening.size();
    // The comparison adds 1 when the value itself begins with ">", so in "<color=>>" the tag ends
    // at the second ">".
    const size_t close = text.find_first_of(">\n", value + text.substr(value).starts_with('>'));
    if (close == text.npos) break;
    result += text.substr(0, text[close] == '>' ? open : close + 1);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace

void InlineText::Describe(TypeBuilder<InlineText>& type) {
  type.Base<Text>()
      .Field<&InlineText::rectOffest>("rectOffest", Stored)
      .Field<&InlineText::no_breaking_space>("no_breaking_space", Scripted)
      .Property<&InlineText::SafeMode, &InlineText::SetSafeMode>("safeMode", Scripted)
      .Property<&InlineText::Manager>("Manager", Scripted)
      .Method<&InlineText::DoUpdateEmoji>("DoUpdateEmoji", Scripted)
      .Method<&InlineText::GetStrWidth>("GetStrWidth", Scripted)
      .Method<&InlineText::RefreshNow>("RefreshNow", Scripted)
      .Method<&InlineText::ReplaceRichText>("ReplaceRichText", Scripted);
}

bool InlineText::SafeMode() {
  return World::Get<RichTextOptions>().safeMode;
}

void InlineText::SetSafeMode(bool on) {
  World::Get<RichTextOptions>().safeMode = on;
}

std::string InlineText::ReplaceRichText(const std::string& str) const {
  // Colour tags go first, while the line breaks that limit them are still in the text.
  std::string result = WithoutColorTags(str);
  for (const char* mark : {"</color>", "<b>", "</b>", "<i>", "</i>", "\n", "\t", "\r", " "}) {
    result = ReplaceAll(result, mark, "");
  }
  return result;
}

Ref<InlineManager> InlineText::Manager() {
  // The manager is kept once found, so the search is not repeated while the reference holds.
  if (inlineManager || !GetCanvas()) return inlineManager;
  inlineManager = GetComponentInParent<InlineManager>(Search::All);
  if (!inlineManager) inlineManager = GetCanvas()->Owner().AddComponent<InlineManager>();
  return inlineManager;
}

void InlineText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  // Setting the text comes back here.
  if (GetText().find(' ') != std::string::npos) {
    // The replacement contains no plain space, so the second pass gets beyond this test.
    return SetText(ReplaceAll(GetText(), " ", no_breaking_space));
  }
  if (!IsRunning() || !Manager()) {
    outputText = GetText();
    // Forgetting the last text makes the next `DoUpdateEmoji` parse even if the string is the
    // same, since `outputText` now holds the raw text.
    lastText.reset();
    ClearFillData();
  } else if (inlineManager->HasInit()) {
    DoUpdateEmoji();
  } else {
    StartRoutine(ParseWhenReady());
  }
}

void InlineText::DoUpdateEmoji() {
  // Finding the manager may wake it, which parses; that has to be over first.
  Manager();
  if (lastText == GetText()) return;
  lastText = GetText();
  // The parsers only append to the list, so the sprites of the previous text have to go first.
  ClearFillData();
  TextFiller filler(GenerationSettings({}));
  ParserTransmit::mIns().DoParse(*this, filler, GetText());
  outputText = filler.Contents();
  // The base version is enough: the layout must be redone with the new `outputText`, but the text
  // needs no second look.
  Text::SetVerticesDirty();
}

void InlineText::Reparse() {
  // Without this, `DoUpdateEmoji` would return at once, because the string itself has not changed.
  lastText.reset();
  SetAllDirty();
}

float InlineText::GetStrWidth(const std::string& str) const {
  return TextGenerator::PreferredWidth(str, GenerationSettings({})) / PixelsPerUnit();
}

float InlineText::preferredWidth() {
  if (cachedWidth) return *cachedWidth;
  const std::vector<Vertex>& vertices = GenerateOutput();
  // This 0 is not cached, so a later call measures again.
  if (vertices.empty()) return 0;

  const std::vector<TextLine>& lines = Generator().Lines();
  const size_t lineEnd =
      lines.size() > 1 ? lines[1].firstCharacter : Generator().Characters().size();
  float left = kInfinity;
  float right = -kInfinity;
  // The first vertex of a quad gives its left edge and the second its right. If the second line
  // starts at character 10 and there are 80 vertices, the loop covers min(20, 12) = 12 quads.
  for (size_t quad = 0; quad < std::min(vertices.size() / kQuad, lineEnd + 2); ++quad) {
    left = std::min(left, vertices[quad * kQuad].position.x);
    right = std::max(right, vertices[quad * kQuad + 1].position.x);
  }
  return cachedWidth.emplace(right - left);
}

float InlineText::preferredHeight() {
  const TextSettings settings = GenerationSettings({GetRect().width, 0});
  return TextGenerator::PreferredHeight(outputText, settings) / settings.pixelsPerUnit;
}

void InlineText::AddFillData(std::unique_ptr<IFillData> data) {
  // The list is borrowed from the pool with the first sprite, so a text without sprites takes
  // none.
  if (!renderTagList) renderTagList = ListPool<std::unique_ptr<IFillData>>::Get();
  renderTagList->push_back(std::move(data));
}

void InlineText::RemoveFillData(const IFillData& data) {
  if (!renderTagList) return;
  std::erase_if(*renderTagList, [&](const auto& listed) { return listed.get() == &data; });
}

// Nothing is removed. The span views the list itself, so adding, removing or clearing fill data
// can invalidate it.
std::span<const std::unique_ptr<IFillData>> InlineText::PopEmojiData() const {
  if (!renderTagList) return {};
  return *renderTagList;
}

void InlineText::OnStart() {
  // `OnDestroy` subtracts the size only if it was added here.
  isCounted = true;
  EmojiTools::AddMemory(sizeof(*this));
}

void InlineText::OnDisable() {
  Text::OnDisable();
  if (inlineManager) inlineManager->UnRegister(*this);
}

void InlineText::OnDestroy() {
  ClearFillData();
  if (isCounted) EmojiTools::RemoveMemory(sizeof(*this));
}

void InlineText::OnPopulateMesh(VertexHelper& toFill) {
  std::vector<Vertex> vertices = GenerateOutput();
  const float pixelsPerUnit = PixelsPerUnit();
  for (Vertex& vertex : vertices) {
    vertex.position = vertex.position / pixelsPerUnit;
  }

  int next = 0;
  const auto drawUpTo = [&](int end) {
    for (; next + kQuad <= end; next += kQuad) {
      toFill.AddQuad(std::span(vertices).subspan(next).first<kQuad>());
    }
  };
  for (const auto& tag : PopEmojiData()) {
    // With position 19 and 2 placeholders, `end` is 20 and `start` is 12. Vertices 0 to 11 are
    // drawn, the sprite gets vertex 12 (upper left) and vertex 18 (lower right), and drawing
    // resumes at 20, so the placeholders leave a gap.
    const int end = tag->GetPositionIdx() + 1;
    const int start = end - tag->GetFillCnt() * kQuad;
    // One on a line that was cut off stays a point.
    tag->pos = {};
    // Also skips a sprite that overlaps the one before, has no placeholders or has position -1,
    // which makes `end` 0. Whatever placeholder quads exist for it are then drawn like other
    // glyphs.
    if (start < next || start >= end || end > std::ssize(vertices)) continue;
    drawUpTo(start);
    tag->Fill(vertices[start].position, vertices[end - 2].position);
    next = end;
  }
  drawUpTo(static_cast<int>(vertices.size()));

  if (inlineManager && !PopEmojiData().empty()) {
    inlineManager->Register(*this);
  } else if (inlineManager) {
    inlineManager->UnRegister(*this);
  }
  if (SafeMode()) CalBoundsInSafe();
}

Routine InlineText::ParseWhenReady() {
  // Several of these routines may be waiting for one text. The first to go on parses it, and the
  // others find `lastText` equal and do nothing.
  while (inlineManager && !inlineManager->HasInit()) {
    co_await NextFrame();
  }
  DoUpdateEmoji();
}

// The vertices belong to the generator and are in pixels. `OnPopulateMesh` therefore copies them
// before scaling to canvas units.
const std::vector<Vertex>& InlineText::GenerateOutput() {
  Generator().Generate(outputText, GenerationSettings(GetRect().Size()));
  return Generator().Vertices();
}

void InlineText::CalBoundsInSafe() {
  // Only the upper right limit moves: with a `rectOffest` of size 5 by 5 it lies 5 units further
  // out on both axes. The two corners tested are opposite ones, which is enough for an upright
  // rectangle. Without sprites the answer is true.
  const Rect bounds = Rect::FromCorners(GetRect().Min(), GetRect().Max() + rectOffest.Size());
  areSpritesInBounds = std::ranges::all_of(PopEmojiData(), [&](const auto& tag) {
    return bounds.Contains(tag->pos[1].XY()) && bounds.Contains(tag->pos[3].XY());
  });
}

void RichTextTest::Describe(TypeBuilder<RichTextTest>& type) {
  type.Base<Text>();
}

}  // namespace velkor
