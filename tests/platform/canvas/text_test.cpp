/*
 * Checks the text generator on its own and the Text component that draws with it. Tests of the
 * generator change the shared settings, call Generate, and read its lines, characters and
 * vertices. Tests of the component step the world and look at its geometry. Glyphs are compared by
 * their pixels in the font's texture, since their place there may change.
 */
#include "platform/canvas/text/text.h"

#include <gmock/gmock.h>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class TextTest : public CanvasFixture {
 protected:
  const TextGenerator& Generate(const std::string& text) {
    // The one generator is used again and again, so each call replaces what earlier results refer
    // to.
    generator.Generate(text, settings);
    return generator;
  }

  std::vector<int> LineStarts(const std::string& text) {
    std::vector<int> starts;
    for (const TextLine& line : Generate(text).Lines()) {
      starts.push_back(line.firstCharacter);
    }
    return starts;
  }

  /// The alphas of the texture within a glyph's quad.
  static std::vector<float> Ink(std::span<const Vertex> quad) {
    const Texture& texture = *Font::Default()->GetTexture();
    // A quad runs clockwise from the upper left, so corner 3 holds the smallest texture
    // coordinates and corner 1 the largest.
    const Vector2 min = Scale(quad[3].uv, texture.Size());
    const Vector2 max = Scale(quad[1].uv, texture.Size());
    std::vector<float> ink;
    for (int y = RoundToInt(min.y); y < RoundToInt(max.y); ++y) {
      for (int x = RoundToInt(min.x); x < RoundToInt(max.x); ++x) {
        ink.push_back(texture.GetPixel(x, y).a);
      }
    }
    return ink;
  }

  // Wide enough to keep short texts on one line.
  TextSettings settings{.font = Font::Default(), .fontSize = 20, .extents = {1000, 100}};
  TextGenerator generator;
};

TEST_F(TextTest, OnlyVisibleCharactersAndNoBreakSpacesGetQuads) {
  // The numbers are positions in the source, counted in characters with markup included: in
  // "<b>a</b><i>b</i>" the letters are at 3 and 11. Known tags are hidden even with a senseless
  // value or without an opening tag, while an unknown one such as "<u>" is drawn as it stands.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"a b\t海\r\nd", {0, 2, 4, 7}}, {"a\u00a0b", {0, 1, 2}},
      {"<b>a</b><i>b</i>", {3, 11}},  {"<color=nonsense>a</color></b>", {16}},
      {"<size=9>a</size>", {8}},      {"<u><", {0, 1, 2, 3}},
  };
  for (const auto& [text, glyphs] : cases) {
    EXPECT_EQ(Generate(text).GlyphCharacters(), glyphs) << text;
    EXPECT_EQ(generator.Vertices().size(), 4 * glyphs.size()) << text;
    // Spaces and markup count as visible here; only truncation lowers this number.
    EXPECT_EQ(generator.VisibleCharacterCount(), CountCharacters(text)) << text;
  }
  settings.richText = false;
  EXPECT_EQ(Generate("<b>").Vertices().size(), 12);
}

TEST_F(TextTest, QuadsRunClockwiseFromTheUpperLeftInTheirMarkupsColour) {
  settings.color = kWhite.WithAlpha(0.2f);
  const std::vector<Vertex>& v = Generate("<color=#ff0000>海</color>海").Vertices();
  EXPECT_LT(v[0].position.x, v[1].position.x);
  EXPECT_GT(v[1].position.y, v[2].position.y);
  EXPECT_EQ(v[3].position, Vector3(v[0].position.x, v[2].position.y, 0));
  EXPECT_EQ(v[4].position.x - v[0].position.x, 20);
  // The markup sets the colour, but the alpha of the settings still applies: 0.2 * 255 = 51.
  EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 51}));
  EXPECT_EQ(v[4].color, (Color32{255, 255, 255, 51}));
}

TEST_F(TextTest, WrapsBetweenWordsAndInsideThemWhenItMust) {
  settings.extents = {61, 50};
  EXPECT_THAT(LineStarts("sea and sky"), ElementsAre(0, 4, 8));
  // A word wider than the line is broken inside.
  EXPECT_THAT(LineStarts("0000000000"), ElementsAre(0, 5));
  // Each of these characters is 20 wide, so three fit in 61.
  EXPECT_THAT(LineStarts("大海航行"), ElementsAre(0, 3));
  // The full stop must not begin a line, so it takes the character before it along.
  EXPECT_THAT(LineStarts("大海航。"), ElementsAre(0, 2));
  // A final line break opens one more line, which is empty and starts at the end of the text.
  EXPECT_THAT(LineStarts("a\n\n"), ElementsAre(0, 2, 3));

  settings.truncate = true;
  // Only two lines fit in the height of 50; "sea and " makes the 8 characters that remain.
  EXPECT_THAT(LineStarts("sea and sky"), ElementsAre(0, 4));
  EXPECT_EQ(generator.VisibleCharacterCount(), 8);

  settings = {.font = settings.font, .extents = {0, 0}};
  // Even without any width each line takes one character, or wrapping would never get to the end.
  EXPECT_THAT(LineStarts("abc"), ElementsAre(0, 1, 2));
}

TEST_F(TextTest, AlignsAndReportsCursorsInPixels) {
  settings.alignment = Alignment::LowerRight;
  settings.pixelsPerUnit = 2;
  Generate("海海");
  const TextLine& line = generator.Lines().front();
  EXPECT_NEAR(line.top - line.height, -100, 0.01f);
  // The extents are in pixels, while the font size is doubled, so each character is 40 wide and
  // the second starts at 1000 - 40. The entry after the last character gives the cursor at the end
  // of the text.
  EXPECT_EQ(generator.Characters()[1].cursor, (Vector2{960, line.top}));
  EXPECT_EQ(generator.Characters()[1].width, 40);
  EXPECT_EQ(generator.Characters()[2].cursor.x, 1000);
}

TEST_F(TextTest, PreferredSizesAreRightAtOnce) {
  auto& text = Put<Text>(R"({"RectTransform": {}, "Text": {"fontSize": 20}})");
  const float line = text.preferredHeight();
  text.SetText("一二三四五六七");
  // Seven characters of 20 make 140 on one line. In the rect of 100 only five fit, so the height
  // is two lines. No frame passes before either is asked for.
  EXPECT_EQ(text.preferredWidth(), 140);
  EXPECT_EQ(text.preferredHeight(), 2 * line);
}

TEST_F(TextTest, InvalidBytesDrawAReplacementGlyph) {
  // The byte 0xff never occurs in valid UTF-8, so any ink must come from the glyph that stands in
  // for it.
  EXPECT_THAT(Ink(Generate("\xff").Vertices()), testing::Contains(testing::Gt(0.5f)));
}

TEST_F(TextTest, TextsSurviveAFullFontTexture) {
  auto& label = Put<Text>(R"({"RectTransform": {}, "Text": {"text": "R"}})");
  Step();
  const std::vector<float> ink = Ink(label.Geometry().Vertices());

  std::u32string many;
  // 150 different characters at size 120 are enough to make the font start its texture anew, which
  // the version shows.
  for (char32_t code = U'一'; many.size() < 150; ++code) {
    many += code;
  }
  Put<Text>(R"({"RectTransform": {}, "Text": {"fontSize": 120}})").SetText(EncodeUtf8(many));
  Step();
  const int version = Font::Default()->TextureVersion();
  EXPECT_GT(version, 0);
  // The label itself didn't change, yet within the same frame its quad must point to its glyph's
  // new place.
  EXPECT_EQ(Ink(label.Geometry().Vertices()), ink);
  Step();
  // A quiet frame must leave the texture alone; otherwise the texts would keep pushing each other
  // out.
  EXPECT_EQ(Font::Default()->TextureVersion(), version);
}

TEST_F(TextTest, AFontOfABundleServesUntilThatIsUnloaded) {
  // The test needs this font file on the machine.
  const std::string file = ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc").value();
  const auto fonts = AddBundle("fonts", {{"own.ttc", file}});
  // The "i" comes first so that the "R" is the second quad, which the last check finds by skipping
  // four vertices.
  auto& plain = Put<Text>(R"({"RectTransform": {}, "Text": {"text": "iR"}})");
  auto& label = Put<Text>(R"({"RectTransform": {}, "Text": {"text": "R", "font": "fonts:own"}})");
  Step();
  EXPECT_EQ(label.mainTexture(), fonts->Load<Font>("own")->GetTexture());
  EXPECT_EQ(label.Geometry().VertexCount(), 4);

  fonts->Unload(true);
  Step();
  // With its own font gone, the label falls back to the default font and must also be rebuilt with
  // that font's glyphs.
  EXPECT_EQ(label.mainTexture(), plain.mainTexture());
  EXPECT_EQ(Ink(label.Geometry().Vertices()), Ink(plain.Geometry().Vertices().subspan(4)));
}

TEST_F(TextTest, ACorruptFontIsOneLogLine) {
  EXPECT_FALSE(AddBundle("fonts", {{"bad.ttf", "no font"}})->Load<Font>("bad"));
  EXPECT_EQ(log.Take(LogLevel::Error, "bad.ttf"), 1);
}

}  // namespace
}  // namespace velkor
