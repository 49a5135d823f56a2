/*
 * Checks skeleton playback from the keys to what is drawn: bone angles, quads, bounds, canvas
 * geometry and the notices of completed animations. The expected numbers follow from the fixture's
 * JSON and from the scale, by which 100 skeleton units make one world unit, while on the canvas a
 * unit stays a unit. Later tests load broken or very long chains of files and expect a single
 * error that names the place.
 */
#include "platform/animation/skeleton/bone_follower.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_batches.h"
#include "platform/canvas/canvas_types.h"
#include "tests/platform/animation/animation_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class SkeletonTest : public AnimationTest {
 protected:
  SkeletonTest() {
    // `man` and `ends` are both initialised by the time this body runs. This subscriber comes
    // before those that a test adds, so it records an end before they react to it.
    man->completed.Subscribe([this](const CompletedAnimation& end) { ends.push_back(end.name); });
  }

  float Width() const { return man->WorldBounds().Size().x; }

  Ref<SkeletonAnimation> man = SpawnMan();
  std::vector<std::string> ends;
};

TEST_F(SkeletonTest, KeysPoseBonesAttachmentsAndFollowersAlike) {
  // Index 2 is the hand, the third bone in the JSON.
  const Ref<Transform> hand = man->Owner().AddComponent<BoneFollower>()->SpawnBones().at(2);
  man->SetAnimation(0, "wave", false);
  StepSeconds(0.4);
  EXPECT_NEAR(ArmAngle(*man), 36, 0.01);
  EXPECT_EQ(man->GetSkeleton().ShownAttachment("Tool"), "");

  // "wave" is over by now and holds its last pose. The arm points up from the body at 100 and is
  // 100 long, which puts the hand at 200, or 2 in the world. The axe's far corner (20, 10) turns
  // by 90 degrees to (-10, 20), hence (-0.1, 2.2).
  StepSeconds(2);
  EXPECT_EQ(hand->Position(), Vector3(0, 2, 0));
  const auto axe = man->GetSkeleton().Quads().at(1).corners;
  EXPECT_EQ(axe[0], (Vector2{0, 2}));
  EXPECT_EQ(axe[2], (Vector2{-0.1f, 2.2f}));
  EXPECT_THAT(ends, ElementsAre("wave"));

  // With no time to fade, the next step shows the pose without any keys: the arm lies flat again
  // and the hand is at (100, 100).
  man->SetEmptyAnimation(0, 0);
  Step();
  EXPECT_EQ(hand->Position(), Vector3(1, 1, 0));
  EXPECT_EQ(man->GetSkeleton().ShownAttachment("Tool"), "");
}

TEST_F(SkeletonTest, EachLoopCompletesAndTheQueueWaitsForThat) {
  man->timeScale = 2;
  man->SetAnimation(0, "idle", true);
  // At double speed this is 0.28 of playing time, inside the second round of 0.2. "hop" therefore
  // waits until 0.4, after a second "idle" has completed.
  StepSeconds(0.14);
  man->AddAnimation(0, "hop", false, 0);
  man->AddAnimation(0, "win", false, 1);
  // Playing time is now 1.28. "hop" finished at 0.8 but stays current, because the delay of 1
  // still holds "win" back.
  StepSeconds(0.5);
  EXPECT_EQ(man->CurrentAnimation(0), "hop");
  StepSeconds(1);
  EXPECT_THAT(ends, ElementsAre("idle", "idle", "hop", "win"));
}

TEST_F(SkeletonTest, TracksCombineAndAnEmptiedOneFadesOut) {
  man->SetAnimation(0, "hop", true);
  man->SetAnimation(1, "wave", false);
  StepSeconds(1);
  // The track fades over one second, so half of the arm's 90 degrees is left after 0.5. The body
  // keeps the 100 + 50 that track 0 gives it.
  man->SetEmptyAnimation(1, 1);
  StepSeconds(0.5);
  EXPECT_NEAR(ArmAngle(*man), 45, 0.01);
  EXPECT_EQ(man->GetSkeleton().GetPose().bones[0].position.y, 150);
}

TEST_F(SkeletonTest, AListenerMaySetTheNextAnimationOrRebuildTheSkeleton) {
  man->completed.Subscribe([&](const CompletedAnimation& end) {
    // The skeleton is rebuilt from inside its own notice. The "hop" set afterwards would end well
    // within the 2 seconds, yet the list holds one "hop": subscribers from before Initialize hear
    // no more.
    if (end.name == "hop") man->Initialize();
    man->SetAnimation(0, "hop", false);
  });
  man->SetAnimation(0, "idle", false);
  StepSeconds(2);
  EXPECT_THAT(ends, ElementsAre("idle", "hop"));
}

TEST_F(SkeletonTest, SkinsAndSpritesDressIt) {
  // Only the coat is visible, so the width is that of its region: 10, 40 and then 70 pixels at 100
  // to the unit.
  EXPECT_NEAR(Width(), 0.1, 1e-5);
  man->SetSkin("winter");
  EXPECT_NEAR(Width(), 0.4, 1e-5);

  Sprite cloak(std::make_unique<Texture>(70, 10));
  // A copy of the current skin is changed and put on; adding under a slot and name that exist
  // replaces the attachment there.
  Skin custom = man->GetSkeleton().GetSkin();
  custom.Add("Coat", "coat", man->GetSkeleton().AttachmentOf(cloak));
  man->GetSkeleton().SetSkin(custom);
  EXPECT_NEAR(Width(), 0.7, 1e-5);

  man->SetAttachment("Tool", "axe");
  // An unknown attachment or animation is one error each and leaves what is shown as it was.
  man->SetAttachment("Tool", "saw");
  man->SetAnimation(0, "dance", true);
  EXPECT_EQ(log.Take(LogLevel::Error, "the skeleton man has no"), 2);
  EXPECT_EQ(man->GetSkeleton().ShownAttachment("Tool"), "axe");
}

TEST_F(SkeletonTest, AFileBuildsOnAnotherWithItsOwnAtlas) {
  // The new atlas maps "small" to the large picture of "crew", so the inherited coat becomes 40
  // pixels wide. A null removes an inherited entry, and new names follow the inherited ones.
  const auto bundle = AddBundle(
      "giants",
      {{"atlas.asset", R"({"type": "SkeletonAtlas", "regions": {"small": "crew:large"}})"},
       {"giant.asset", R"({"type": "SkeletonData", "from": "crew:man", "atlases": ["atlas"],
          "skins": {"winter": null}, "animations": {"hop": null, "stomp": "idle"}})"}});
  man->skeletonData = bundle->Load<SkeletonData>("giant.asset");
  // Setting the data is followed by Initialize, which builds the skeleton from it.
  man->Initialize();
  EXPECT_THAT(man->skeletonData->AnimationNames(), ElementsAre("idle", "wave", "win", "stomp"));
  EXPECT_NEAR(Width(), 0.4, 1e-5);
  EXPECT_EQ(man->SharedMaterial(), man->skeletonData->atlases[0]->GetMaterial());
}

TEST_F(SkeletonTest, OutlivesItsBundleUnseen) {
  man->SetAnimation(0, "idle", true);
  // Destroys the assets under the playing figure: there is nothing left to draw, but time goes on
  // and the round of 0.2 still completes.
  crew->Unload(true);
  StepSeconds(0.2);
  EXPECT_EQ(Width(), 0);
  EXPECT_THAT(ends, ElementsAre("idle"));
}

TEST_F(SkeletonTest, OnTheCanvasAUnitIsAPixel) {
  const auto object =
      Spawn(R"({"RectTransform": {}, "SkeletonGraphic": {"skeletonData": "crew:man"}})");
  const auto graphic = object->GetComponent<SkeletonGraphic>();
  graphic->SetAnimation(0, "hop", true);
  Step();
  graphic->UpdateGeometry();
  ASSERT_EQ(graphic->Geometry().VertexCount(), 4);
  // The body stands at 100 + 50, and the coat of 10 by 10 is centred on it, so its lower left
  // corner is (-5, 145).
  EXPECT_LT(Distance(graphic->Geometry().Vertices()[0].position, {-5, 145, 0}), 1e-3);
  EXPECT_TRUE(graphic->mainTexture());
}

TEST_F(SkeletonTest, OnTheCanvasItFadesWithItsColourAndItsGroup) {
  RegisterCanvasTypes(types);
  const auto canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}, "CanvasGroup": {"alpha": 0.5},
      "children": [{"name": "Man", "RectTransform": {},
                    "SkeletonGraphic": {"skeletonData": "crew:man"}}]})");
  Step();
  // The first step has already built the geometry, so the new alpha must reach it in the second.
  // The two halves multiply to 0.25.
  canvas->GetComponentInChildren<SkeletonGraphic>()->SetAlpha(0.5f);
  Step();
  const auto batches = MakeBatches(*canvas->GetComponent<Canvas>());
  const Color shade = batches.at(0)->mesh.Vertices()[0].color.ToColor();
  EXPECT_NEAR(shade.a, 0.25f, 0.01f);
  EXPECT_EQ(shade.r, 1);  // The shader multiplies it by the alpha.
}

TEST_F(SkeletonTest, ABadFileIsOneLineThatNamesThePlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("bones": {"body": {"parent": "hand"}})", "bones.body.parent: there is no earlier bone"},
      {R"("slots": {"Coat": {"colour": "#fff"}})", "slots.Coat.colour: unknown key"},
      {R"("skins": {"x": {"Coat": {"fur": {}}}})", "skins.x.Coat.fur: no atlas has the region"},
      {R"("animations": {"a": "b", "b": "a"})", "leads to no animation"},
      {R"("animations": {"a": {"bones": {"arm": {"rotate": [[1, 0], [0, 5]]}}}})",
       "rotate[1][0]: expected a time of at least 1"},
      {R"("bones": {)", "bad/it.asset"}};
  // Each change is put into an object that builds on "man", so it is checked against the inherited
  // bones and slots. The last one leaves a brace open and can only name the file.
  for (const auto& [change, message] : cases) {
    const auto bundle = AddBundle(
        "bad", {{"it.asset", R"({"type": "SkeletonData", "from": "crew:man", )" + change + "}"}});
    EXPECT_FALSE(bundle->Load<SkeletonData>("it"));
    EXPECT_EQ(log.Take(LogLevel::Error, message), 1) << change;
    // Frees the name "bad" for the next round.
    bundle->Unload(true);
  }
}

TEST_F(SkeletonTest, AChainOfThousandsIsOneErrorThatNamesIt) {
  constexpr int kLength = 5000;
  std::map<std::string, std::string> files;
  for (int i = 0; i < kLength; ++i) {
    const std::string from = i + 1 < kLength ? fmt::format("s{}", i + 1) : "crew:man";
    files[fmt::format("s{}.asset", i)] =
        fmt::format(R"({{"type": "SkeletonData", "from": "{}"}})", from);
  }
  const auto bundle = AddBundle("chain", files);
  EXPECT_FALSE(bundle->Load<SkeletonData>("s0"));
  EXPECT_EQ(log.Take(LogLevel::Error, "chain/s0.asset: "), 1);
  // Ten files from here to the end of the chain are within bounds, and the failure before does not
  // get in their way.
  EXPECT_THAT(bundle->Load<SkeletonData>("s4990")->AnimationNames(),
              ElementsAre("idle", "wave", "hop", "win"));
}

}  // namespace
}  // namespace velkor
