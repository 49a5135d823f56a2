/*
 * Runs UI and scene widgets through simulated time and checks what they show at chosen moments. A
 * test builds its object from JSON with Add, gives it targets or times, advances the clock with
 * Step or StepSeconds, and reads a sibling component such as Image or SkeletonGraphic. Sample
 * times sit clear of the moments of change, so the result does not hang on one frame. Tests that
 * use the skeleton call InstallRig before Add, because their JSON names rig:figure. Errors that a
 * test expects are counted through log.Take.
 */
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/device.h"
#include "platform/scene/time.h"
#include "tests/support/widget_fixture.h"
#include "ui/follow/ui_talk_message.h"
#include "ui/look/change_layer.h"
#include "ui/motion/fills.h"
#include "ui/motion/image_clip.h"
#include "ui/motion/value_tweens.h"
#include "ui/skeleton/skeleton_idles.h"
#include "ui/skeleton/spine_tools.h"

namespace velkor {
namespace {

using TimedWidgetsTest = WidgetTest;

TEST_F(TimedWidgetsTest, ALayoutTweenWaitsToBeToldAndCopesWithNoDistance) {
  const auto tween = Add<TweenLayout>(R"({"RectTransform": {}, "TweenLayout": {},
    "LayoutElement": {"preferredWidth": 10, "preferredHeight": 10}})");
  const LayoutElement& element = *tween->GetComponent<LayoutElement>();
  EXPECT_EQ(element.PreferredWidth(), 10);
  tween->Tween(100, 110, 30);
  StepSeconds(0.5);
  // Half the run is over here: the height went from 10 towards 30, so 10 + 20 / 2 = 20.
  EXPECT_NEAR(element.PreferredHeight(), 20, 0.01);
  StepSeconds(0.6);
  // By now 1.1 seconds have passed and the size is already 110 by 30, so this tween has no
  // distance to cover. It must still land exactly on its target within one step and switch itself
  // off; a division by the zero distance would show up as a wrong width.
  tween->Tween(100, 110, 30);
  Step();
  EXPECT_EQ(element.PreferredWidth(), 110);
  EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(TimedWidgetsTest, ARetargetedFillGoesOnFromWhereItStood) {
  const auto fill = Add<TweenFillImage>(R"({"RectTransform": {}, "Image": {"fillAmount": 0},
                                            "TweenFillImage": {}})");
  const Image& image = *fill->GetComponent<Image>();
  fill->Tween(1, 1);
  StepSeconds(0.5);
  const float halfway = image.FillAmount();
  // The bounds are loose so that the shape of the easing is left open. The lower one also matters
  // below: with halfway above 0.1, a fill that jumped straight to 0 would fail the check against
  // halfway - 0.1.
  ASSERT_GT(halfway, 0.1);
  ASSERT_LT(halfway, 0.9);
  fill->Tween(0, 1);
  Step();
  // One frame after the turn the fill must be just under where it stood. Starting again from 1
  // would put it above halfway.
  EXPECT_LT(image.FillAmount(), halfway);
  EXPECT_GT(image.FillAmount(), halfway - 0.1);
  StepSeconds(1);
  EXPECT_EQ(image.FillAmount(), 0);
}

TEST_F(TimedWidgetsTest, ARenderOrderGoesToTheSpriteBeforeTheMesh) {
  const auto layer = Add<ChangeLayer>(R"({"SpriteRenderer": {}, "MeshRenderer": {},
                                          "ChangeLayer": {"queue": 2000, "depth": 5}})");
  Step();
  // The queue is the sum 2000 + 5. The mesh renderer on the same object must keep its order of 0,
  // since the sprite is served first.
  EXPECT_EQ(layer->GetComponent<SpriteRenderer>()->OwnMaterial()->Queue(), 2005);
  EXPECT_EQ(layer->GetComponent<MeshRenderer>()->sortingOrder, 0);
}

TEST_F(TimedWidgetsTest, ACooldownEmptiesAndSwitchesItsObjects) {
  const auto cooldown = Add<SkillIconFill>(R"({"RectTransform": {}, "Image": {}, "ImageClip": {},
    "SkillIconFill": {"_listOutTime": ["Ready"]}, "children": [{"name": "Ready"}]})");
  const Image& image = *cooldown->GetComponent<Image>();
  EXPECT_EQ(image.FillAmount(), 0);
  // The arguments are the end time and the full length. With 1 of 2 seconds left, half a second
  // later 0.5 / 2 = 0.25 of the icon is still filled.
  cooldown->SetTime(Time::Now() + 1, 2);
  StepSeconds(0.5);
  EXPECT_NEAR(image.FillAmount(), 0.25, 0.001);
  EXPECT_FALSE(cooldown->listOutTime[0]->IsActive());
  StepSeconds(0.6);
  EXPECT_TRUE(cooldown->listOutTime[0]->IsActive());
  // An end already past shows the objects at once, before any frame.
  cooldown->SetTime(Time::Now() + 1, 2);
  Step();
  cooldown->SetTime(Time::Now() - 1, 2);
  EXPECT_TRUE(cooldown->listOutTime[0]->IsActive());
  Step();
  // The end lies a second back, which would give -1 / 2; the fill must stop at 0.
  EXPECT_EQ(image.FillAmount(), 0);
}

TEST_F(TimedWidgetsTest, APictureCycleGoesOnFromAWrappedIndex) {
  std::array<Sprite, 3> sprites;
  const auto clip = Add<ImageClip>(R"({"RectTransform": {}, "Image": {}, "ImageClip": {}})");
  // There are no pictures yet, so an index has nothing to wrap around and the call must simply do
  // no harm.
  clip->SetIndex(5);
  clip->sources = {sprites[0], sprites[1], sprites[2]};
  // With three pictures 4 wraps to 4 % 3 = 1, and the step then moves on to picture 2.
  clip->SetIndex(4);
  Step();
  EXPECT_EQ(clip->GetComponent<Image>()->GetSprite().Get(), &sprites[2]);
}

TEST_F(TimedWidgetsTest, ACrewMemberVariesEveryEighthIdleHoweverOftenItIsReset) {
  InstallRig();
  const auto crew = Add<SkeletonGraphicCrewRandomIdle>(R"({"RectTransform": {},
    "SkeletonGraphic": {"skeletonData": "rig:figure"}, "SkeletonGraphicCrewRandomIdle": {}})");
  crew->ResetIdle();
  std::vector<bool> wasIdle;
  crew->GetComponent<SkeletonGraphic>()->completed.Subscribe(
      [&](const CompletedAnimation& ended) { wasIdle.push_back(ended.name == "idle"); });
  // Counts completions instead of seconds, so the test does not depend on how long the rig's
  // animations last.
  while (wasIdle.size() < 10) {
    Step();
  }
  // Eight idles, one other animation, then idle again. The extra ResetIdle above must not bring
  // the variation forward or add a second one.
  EXPECT_THAT(wasIdle, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 1));
}

TEST_F(TimedWidgetsTest, AnIdleWithNothingToChooseFromKeepsIdlingUntilReset) {
  InstallRig();
  const auto idler = Add<SkeletonGraphicAnimationRandom>(R"({"RectTransform": {},
    "SkeletonGraphic": {"skeletonData": "rig:figure"},
    "SkeletonGraphicAnimationRandom": {"idle": "idle", "delay": 0}})");
  SkeletonGraphic& graphic = *idler->GetComponent<SkeletonGraphic>();
  StepSeconds(0.35);
  EXPECT_EQ(graphic.CurrentAnimation(0), "idle");
  // With a delay of 0 the idler tries to choose at once, and the empty list is reported while idle
  // stays on. The number of reports is left open, hence at least one.
  EXPECT_GE(log.Take(LogLevel::Error, "no animations to choose from"), 1);

  idler->listAnimation = {"bow"};
  // The new list is followed by a reset, which sets the choosing going again.
  idler->Reset();
  StepSeconds(0.15);
  EXPECT_EQ(graphic.CurrentAnimation(0), "bow");
}

TEST_F(TimedWidgetsTest, AnIdleWaitsAtLeastThreeFifthsOfItsDelayBetweenExtras) {
  InstallRig();
  const auto idler = Add<SkeletonGraphicAnimationRandom>(R"({"RectTransform": {},
    "SkeletonGraphic": {"skeletonData": "rig:figure"},
    "SkeletonGraphicAnimationRandom": {"idle": "idle", "listAnimation": ["bow"], "delay": 10}})");
  std::vector<double> bows;
  idler->GetComponent<SkeletonGraphic>()->completed.Subscribe([&](const CompletedAnimation& ended) {
    if (ended.name == "bow") bows.push_back(Time::Now());
  });
  // Three fifths of 10 is 6 seconds, so nothing may have ended by 5.9.
  StepSeconds(5.9);
  EXPECT_THAT(bows, testing::IsEmpty());
  StepSeconds(30);
  // Without two bows the loop below would compare nothing and pass. Even at 10.3 seconds apiece
  // two fit into the 35.9 seconds run.
  ASSERT_GE(bows.size(), 2);
  for (size_t i = 1; i < bows.size(); ++i) {
    EXPECT_GE(bows[i] - bows[i - 1], 6) << i;
    // Times are taken when a bow ends, so a gap holds the wait and the bow itself; the extra 0.3
    // makes room for the latter.
    EXPECT_LE(bows[i] - bows[i - 1], 10.3) << i;
  }
}

TEST_F(TimedWidgetsTest, ASequenceEndsOnItsLastAnimationAndBadDressingIsSkipped) {
  InstallRig();
  const auto figure =
      Add<SkeletonAnimation>(R"({"SkeletonAnimation": {"skeletonData": "rig:figure"},
    "SkeletonAnimationSequence": {"listAnimation": ["bow", "idle1"], "lastLoop": true}})");
  EXPECT_EQ(figure->CurrentAnimation(0), "bow");
  StepSeconds(1);
  EXPECT_EQ(figure->CurrentAnimation(0), "idle1");

  Sprite hat;
  // Each bad call differs from the good one further down in a single argument: first the slot
  // name, then the missing sprite. Both must log an error and leave the figure usable.
  SpineTools::Dress(*figure, "Boot", "hat", hat);
  SpineTools::Dress(*figure, "Hat", "hat", nullptr);
  EXPECT_EQ(log.Take(LogLevel::Error, "dress"), 2);
  SpineTools::Dress(*figure, "Hat", "hat", hat);
  figure->SetAttachment("Hat", "hat");
  EXPECT_EQ(figure->GetSkeleton().ShownAttachment("Hat"), "hat");
}

TEST_F(TimedWidgetsTest, ABubblePlaysItsMessagesAndGoes) {
  const auto bubble = Add<UITalkMessage>(R"({"UITalkMessage": {"txt": "Words", "objTxt": "Words"},
    "children": [{"name": "Words", "RectTransform": {}, "Text": {}}]})");
  // Two start times against one text and one duration: the lists do not match, so the call is
  // refused with a single error.
  bubble->TalkMore({0, 1}, {"lost"}, {1});
  EXPECT_EQ(log.Take(LogLevel::Error, "TalkMore"), 1);
  bubble->TalkMore({0, 2}, {"one", "two"}, {1, 1});
  // The messages run from 0 to 1 and from 2 to 3 seconds. The samples fall at 0.8, 1.6 and 2.4,
  // that is in the first, in the gap and in the second; the one at 3.2 comes after the end, when
  // the bubble has destroyed itself.
  for (const char* expected : {"one", "", "two"}) {
    StepSeconds(0.8);
    EXPECT_EQ(bubble->objTxt->IsActive() ? bubble->txt->GetText() : "", expected);
  }
  StepSeconds(0.8);
  EXPECT_FALSE(bubble);
}

TEST_F(TimedWidgetsTest, ACameraIsLetterboxedAsTheScreenChanges) {
  Device& device = World::Get<Device>();
  device.width = 2340;
  device.height = 1080;
  const auto camera = Add<Camera>(R"({"Camera": {}, "AdapterScreen": {}})");
  // The bars follow from an aspect of 1.78: 2340 / 1080 is 2.1667, the picture takes 1.78 / 2.1667
  // = 0.8215 of the width, and half of the rest is 0.0892.
  EXPECT_NEAR(camera->viewport.x, 0.0892, 1e-4);
  device.width = 1024;
  device.height = 768;
  StepSeconds(1.1);
  // Now the screen is too narrow, so the height shrinks instead: 1.3333 / 1.78 = 0.7491, with bars
  // of 0.1255 above and below.
  EXPECT_NEAR(camera->viewport.height, 0.7491, 1e-4);
  // A screen of the standard aspect leaves the bars of the last one.
  device.width = 1780;
  device.height = 1000;
  StepSeconds(1.1);
  EXPECT_NEAR(camera->viewport.y, 0.1255, 1e-4);
  EXPECT_NEAR(camera->viewport.height, 0.7491, 1e-4);
}

TEST_F(TimedWidgetsTest, ABackdropIsScaledForTheScreenAndTheRootCanvas) {
  boot->RootUI = canvas->GetRectTransform();
  canvas->AddComponent(*types.Find("CanvasScaler"));
  Device& device = World::Get<Device>();
  for (const auto& [width, height, ratio] : {std::tuple{1920, 1080, 1.690}, {960, 640, 1.183}}) {
    device.width = width;
    device.height = height;
    // A frame runs at the new size before the image is made, and each size gets a fresh image.
    Step();
    const auto image = Add<Image>(R"({"RectTransform": {}, "Image": {}, "ScreenImage": {}})");
    // The world scale is read, so the scales of the parents count as well as the image's own.
    EXPECT_NEAR(image->GetTransform().WorldScale().x, ratio, 0.001);
  }
}

}  // namespace

}  // namespace velkor
