/*
 * Checks which skeleton content a widget ends up with once a language is set. The fixture installs
 * the same files as "base" and "Lang_en", so the loaded objects, not their content, tell the two
 * apart. Each test sets the language first and then adds a skeleton in the world and one on the
 * canvas, both naming the base content.
 */
#include "frame/utils/localization.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_atlas.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/render/texture.h"
#include "tests/support/widget_fixture.h"

namespace velkor {
namespace {

class LanguageGraphicsTest : public WidgetTest {
 protected:
  LanguageGraphicsTest() {
    const Files files{
        {"word.png", Texture(4, 4).EncodePng()},
        {"words.asset", R"({"type": "SkeletonAtlas", "regions": {"word": "word"}})"},
        {"banner.asset",
         R"({"type": "SkeletonData", "atlases": ["words"], "bones": {"root": {}}})"},
        {"banner.json", R"({"RectTransform": {}, "SkeletonGraphic": {"skeletonData": "banner"}})"}};
    Install("base", files);
    Install("Lang_en", files);
    // Loaded here so that the tests can compare a widget's data with these very objects.
    original = LoadTools::Load<SkeletonData>("base", "banner");
    english = LoadTools::Load<SkeletonData>("Lang_en", "banner");
  }

  Ref<SkeletonData> DataInWorld() {
    return Add<SkeletonAnimation>(R"({"SkeletonAnimation": {"skeletonData": "base:banner"},
                                      "YarlSkeletonLang": {}})")
        ->skeletonData;
  }
  Ref<SkeletonData> DataOnCanvas() {
    return Add<SkeletonGraphic>(R"({"RectTransform": {}, "YarlGraphicLang": {},
      "SkeletonGraphic": {"skeletonData": "base:banner"}})")
        ->skeletonData;
  }

  Ref<SkeletonData> original;
  Ref<SkeletonData> english;
};

TEST_F(LanguageGraphicsTest, AWorldSkeletonSwapsItsAtlasAndACanvasSkeletonItsData) {
  // Has to come before the widgets, since Add steps a frame and they start in it.
  Localization::Set("en", "");
  const Ref<SkeletonData> copy = DataInWorld();
  // The world skeleton gets data of its own, with the rig of the base and the atlases of the
  // language. The shared original must keep its atlases, or other users of it would change too.
  EXPECT_EQ(copy->Rig(), original->Rig());
  EXPECT_EQ(copy->atlases, english->atlases);
  EXPECT_NE(original->atlases, english->atlases);
  EXPECT_EQ(DataOnCanvas(), english);
}

TEST_F(LanguageGraphicsTest, WithoutALanguageBundleBothKeepTheirContent) {
  Localization::Set("cn", "");
  EXPECT_EQ(DataInWorld(), original);
  EXPECT_EQ(log.Take(LogLevel::Error, ""), 0);
  EXPECT_EQ(DataOnCanvas(), original);
  // A lower bound, so the missing bundle may be reported more than once.
  EXPECT_GE(log.Take(LogLevel::Error, "not find Lang_cn,"), 1);
  log.Take(LogLevel::Error, "");
}

}  // namespace

}  // namespace velkor
