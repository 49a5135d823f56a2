/*
 * Feeds texts with tags such as [#still] to InlineText and follows them to the sprites drawn in
 * their place. A good tag becomes the placeholder character 占 in the output text, and a
 * SpriteGraphic draws the picture over it. Each test runs once for each of two render types, which
 * must give the same results. Sprites are recognised by the first uv coordinate of their upper
 * left corner, which differs for every picture the tests expect to see.
 */
#include "platform/core/text.h"
#include "platform/render/texture.h"
#include "tests/support/widget_fixture.h"
#include "ui/rich_text/fill_data.h"
#include "ui/rich_text/inline_manager.h"
#include "ui/rich_text/inline_text.h"
#include "ui/rich_text/sprite_graphic.h"

namespace velkor {
namespace {

// The first uv number marks the picture: 0.1 is still, while 0.2 and 0.3 are the two frames of
// blink.
constexpr char kFaces[] = R"({"type": "SpriteAsset", "texSource": "page", "listSpriteGroup": [
  {"tag": "still", "spritegroups": [{"uv": [[0.1, 0], [0, 0], [0, 0], [0, 0]]}]},
  {"tag": "blink", "spritegroups": [{"uv": [[0.2, 0], [0, 0], [0, 0], [0, 0]]},
                                    {"uv": [[0.3, 0], [0, 0], [0, 0], [0, 0]]}]},
  {"tag": "speck", "size": 2, "spritegroups": [{}]}]})";
// Names no texture, so its tag can be found but not drawn. The ID is the number that goes before
// the # in a tag.
constexpr char kBareFaces[] = R"({"type": "SpriteAsset", "ID": 3, "listSpriteGroup": [
  {"tag": "ghost", "spritegroups": [{"uv": [[0.9, 0], [0, 0], [0, 0], [0, 0]]}]}]})";

// Repeats the tag "still" with another mark, 0.5, to show which atlas wins.
constexpr char kMoreFaces[] = R"({"type": "SpriteAsset", "texSource": "page", "listSpriteGroup": [
  {"tag": "still", "spritegroups": [{"uv": [[0.5, 0], [0, 0], [0, 0], [0, 0]]}]}]})";

class RichTextsTest : public WidgetTest, public testing::WithParamInterface<EmojiRenderType> {
 protected:
  RichTextsTest() {
    Install("ChatFace", {{"faces.asset", kFaces},
                         {"bare.asset", kBareFaces},
                         {"more.asset", kMoreFaces},
                         {"page.png", Texture(4, 4).EncodePng()}});
    // The list also names an atlas that does not exist, which must not keep the first one from
    // loading.
    text = Add<InlineText>(R"({
      "RectTransform": {}, "InlineManager": {"PreparedAtlas": ["art/faces.asset", "absent"]},
      "children": [{"name": "Line", "RectTransform": {"sizeDelta": [600, 400]},
                    "InlineText": {"fontSize": 20}}]})");
    text->Manager()->SetRenderType(GetParam());
  }

  /// The upper left corner of each sprite on the canvas, in world space.
  std::vector<Vertex> Sprites() {
    std::vector<Vertex> corners;
    for (const Ref<SpriteGraphic> graphic : canvas->GetComponentsInChildren<SpriteGraphic>()) {
      // A sprite has four vertices, and the first of them is its upper left corner.
      for (int i = 0; i < graphic->Geometry().VertexCount(); i += 4) {
        corners.push_back(graphic->Geometry().Vertices()[i]);
        // Graphics may have transforms of their own, so corners are comparable only in world
        // space.
        corners.back().position = graphic->GetTransform().TransformPoint(corners.back().position);
      }
    }
    return corners;
  }

  std::vector<float> Frames() {
    std::vector<float> frames;
    for (const Vertex& corner : Sprites()) {
      frames.push_back(corner.uv.x);
    }
    return frames;
  }

  void Show(const std::string& content) {
    text->SetText(content);
    Step(2);
  }

  Ref<InlineText> text;
};

INSTANTIATE_TEST_SUITE_P(Renderers, RichTextsTest,
                         testing::Values(EmojiRenderType::RenderUnit,
                                         EmojiRenderType::RenderGroup));

TEST_P(RichTextsTest, ReplacesGoodTagsAndDropsBadOnes) {
  // Tags that are well formed but have an unknown name, or a number that is negative, unused or
  // too large, vanish. So does speck, though the atlas holds it. Text that does not have the form
  // of a tag stays as typed: no name, a letter for the number, or no closing bracket. Spaces
  // become no-break spaces, and a stray byte passes through.
  const std::pair<const char*, const char*> cases[] = {
      {"a[#still]b[0#blink]]", "a占b占]"},
      {"a b", "a\u00a0b"},
      {"[-#still][7#still][99999999999#still][#unknown][#speck]!", "!"},
      {"[1#]", "[1#]"},
      {"[x#still][#still", "[x#still][#still"},
      {"\xff[[#still][", "\xff[占["}};
  for (const auto& [content, output] : cases) {
    Show(content);
    EXPECT_EQ(text->OutputText(), output);
  }
  // Whole markup tags, spaces and line breaks go. A tag broken by a line break is not taken for
  // markup, so it stays, without the break.
  EXPECT_EQ(text->ReplaceRichText("<color=#fff><b>a b</b></color>\n<color=\n>"), "ab<color=>");
}

TEST_P(RichTextsTest, PutsTheSpriteOnItsPlaceholderFarIntoATextWithMarkup) {
  Show("<size=12>" + std::string(300, 'x') + "</size>\n<b>[#still]</b>yz");
  // The 300 x with y and z. The placeholder is left out of the mesh, as the sprite stands there
  // instead.
  EXPECT_EQ(text->Geometry().VertexCount(), 302 * 4);
  ASSERT_EQ(Sprites().size(), 1);
  // The tag begins a new line, so it lies at the left edge of a text 600 wide: 300 left of the
  // centre.
  EXPECT_NEAR(Sprites()[0].position.x, kCentre.x - 300, 4);

  text->GetTransform().Translate({50, 0, 0});
  Step();
  EXPECT_NEAR(Sprites()[0].position.x, kCentre.x - 250, 4);

  // Turning or scaling the text carries its sprite along too.
  text->GetTransform().SetLocalScale({2, 2, 1});
  Step();
  // Turned in a later frame than it was scaled, so that the rotation alone has to move the sprite.
  text->GetTransform().SetLocalEulerAngles({0, 0, 90});
  Step();
  const Vector3 corner = text->GetTransform().TransformPoint(text->PopEmojiData()[0]->pos[0]);
  EXPECT_NEAR(Sprites()[0].position.x, corner.x, 0.01);
  EXPECT_NEAR(Sprites()[0].position.y, corner.y, 0.01);
}

TEST_P(RichTextsTest, AnimatesWithoutLosingOrDoublingSprites) {
  Show("[#still][#blink]");
  EXPECT_THAT(Frames(), testing::ElementsAre(0.1f, 0.2f));
  // Each 0.2 s takes blink to its other frame and back, while still has a single frame and keeps
  // 0.1. Two entries each time show that no sprite was lost or doubled.
  StepSeconds(0.2);
  EXPECT_THAT(Frames(), testing::ElementsAre(0.1f, 0.3f));
  StepSeconds(0.2);
  EXPECT_THAT(Frames(), testing::ElementsAre(0.1f, 0.2f));
  Show("plain");
  EXPECT_THAT(Frames(), testing::IsEmpty());
  // A text with nothing left to draw takes its sprites away too.
  Show("[#still]");
  Show("");
  EXPECT_THAT(Frames(), testing::IsEmpty());
}

TEST_P(RichTextsTest, SpritesGoAndComeBackWithTheirText) {
  Show("[#still]");
  text->Owner().SetActive(false);
  // Changing a hidden text must not bring its sprites back.
  text->SetColor(kBlack);
  Step();
  EXPECT_THAT(Frames(), testing::IsEmpty());
  text->Owner().SetActive(true);
  Step(2);
  EXPECT_EQ(text->OutputText(), "占");
  // One sprite again, not a second beside one left from before.
  EXPECT_EQ(Frames().size(), 1);
  Destroy(text->Owner());
  Step(2);
  EXPECT_THAT(Frames(), testing::IsEmpty());
}

TEST_P(RichTextsTest, ForceRebuildFindsTagsThatCameLater) {
  const Ref<InlineText> loose =
      Add<InlineText>(R"({"RectTransform": {}, "InlineText": {"text": "[#still]"}})");
  // This text lies outside the fixture's manager, and the manager it uses knows no atlas yet, so
  // its tag is dropped.
  EXPECT_EQ(loose->OutputText(), "");
  InlineManager& manager = *canvas->GetComponent<InlineManager>();
  manager.FindAtlas("faces");
  // The order matters: the atlas has to be found before its tags are listed, and the tags listed
  // before the texts are built again.
  manager.RebuildTagList();
  manager.ForceRebuild();
  EXPECT_EQ(loose->OutputText(), "占");
}

TEST_P(RichTextsTest, AnAtlasWithoutAPictureIsLoggedAndDrawsNothing) {
  InlineManager& manager = *text->Manager();
  manager.FindAtlas("bare");
  manager.RebuildTagList();
  Show("[#still][3#ghost]");
  // The tag without a picture still takes up its place in the text; just the sprite is missing, as
  // no 0.9 appears below.
  EXPECT_EQ(text->OutputText(), "占占");
  EXPECT_GE(log.Take(LogLevel::Error, "missing 3 atlas"), 1);
  EXPECT_THAT(Frames(), testing::ElementsAre(0.1f));
}

TEST_P(RichTextsTest, ATagOfTwoAtlasesIsLoggedAndTheLaterOneDraws) {
  InlineManager& manager = *text->Manager();
  manager.FindAtlas("more");
  // Asking twice must not add the atlas twice, or the clash would be logged more than once.
  manager.FindAtlas("more");
  manager.RebuildTagList();
  EXPECT_EQ(log.Take(LogLevel::Error, "already exist :still "), 1);
  Show("[#still][#blink]");
  EXPECT_THAT(Frames(), testing::ElementsAre(0.5f, 0.2f));
}

// Dropping an unknown tag joins what stood around it. That can form markup, as in <b>, or even a 占
// from its three bytes E5 8D A0, which is ordinary text and must not be mistaken for the
// placeholder that follows. The lone </i> closes nothing.
TEST_P(RichTextsTest, FindsItsPlaceholdersWhateverMarkupSurroundsTheTags) {
  const std::string starts[] = {"<b>[#still]</b>", "<color=red>[#still]</color></i>",
                                "<[#unknown]b>", "<color=[#unknown]red>", "\xe5[#unknown]\x8d\xa0"};
  for (const std::string& start : starts) {
    Show(start + "[#still]");
    const auto tags = text->PopEmojiData();
    TextGenerator generator;
    generator.Generate(text->OutputText(), text->GenerationSettings({600, 400}));
    // The tag ends the text, so its index has to be that of the last vertex generated from the
    // same output.
    EXPECT_EQ(tags.back()->GetPositionIdx() + 1, std::ssize(generator.Vertices())) << start;
  }
}

TEST_P(RichTextsTest, ASpriteIsMeasuredOnceAFrameForItsText) {
  const auto sizeNow = [&](const std::string& content) {
    text->SetText(content);
    const auto tags = text->PopEmojiData();
    EXPECT_EQ(tags.size(), 1) << content;
    // The expectation does not stop the test, so an empty list has to be handled before its first
    // element is read.
    return tags.empty() ? 0 : dynamic_cast<const SpriteTagInfo&>(*tags[0]).Size.x;
  };
  Step();
  const float large = sizeNow("[#still]");
  text->SetFontSize(10);
  // The font is half as large by now, but within the frame the first measurement still holds. The
  // next step lets it be taken anew.
  EXPECT_EQ(sizeNow("[#still]."), large);
  Step();
  EXPECT_LT(sizeNow("[#still]"), large);
}

TEST_P(RichTextsTest, TagsVanishWhereThereIsNoRoomOrNoRenderer) {
  const Ref<InlineText> tiny =
      Add<InlineText>(R"({"RectTransform": {"sizeDelta": [100, 100]}, "InlineText": {}})");
  // A font size of 0 leaves a sprite no size, so the tag goes and the letters around it stay.
  tiny->SetFontSize(0);
  tiny->SetText("a[#still]b");
  Step(2);
  EXPECT_EQ(tiny->OutputText(), "ab");

  const auto unsupported = Add<InlineManager>(R"({"RectTransform": {},
    "InlineManager": {"RenderType": "RenderBoth", "PreparedAtlas": ["faces"]},
    "children": [{"name": "Line", "RectTransform": {"sizeDelta": [100, 100]},
                  "InlineText": {"text": "x[#still]"}}]})");
  EXPECT_EQ(log.Take(LogLevel::Error, "not support yet"), 1);
  // The manager turns itself off after logging once, and its text drops the tag rather than leave
  // a placeholder that nothing would draw over.
  EXPECT_FALSE(unsupported->IsEnabled());
  EXPECT_EQ(unsupported->GetComponentInChildren<InlineText>()->OutputText(), "x");
}

}  // namespace

}  // namespace velkor
