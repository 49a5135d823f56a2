/*
 * Checks the port: figures that stroll about, their models, speech bubbles, and the camera's
 * close-up. Adding a figure gives an empty shell at once that starts to walk, while its model is
 * loaded later, one figure at a time, and becomes the shell's child. Pausing, looking and talking
 * find a figure by its name, so tests with two of the same name show which one is meant. Timings
 * assume a speed of one unit a second unless a test sets another.
 */
#include <set>

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect_transform.h"
#include "spaces/port/port_space.h"
#include "tests/spaces/space_fixture.h"

namespace velkor {
namespace {

class PortTest : public SpaceTest {
 protected:
  PortTest() {
    // The port makes its shells and bubbles from these two templates, and one test below takes
    // them away.
    Install("port3d",
            {{"PortNpc.json", R"({"PortNpc": {}, "PortNpcIdle": {}})"},
             {"PortNpcTalk.json",
              R"({"RectTransform": {}, "Text": {}, "PortNpcTalk": {"txt": ".", "rate": 2}})"}});
    Install("folk", {{"ann.json", "{}"}, {"bob.json", "{}"}});
    port = Spawn(R"({
      "PortSpace": {"tfRootNpc": ".", "tfRootUI": ".", "tfRootPeople": "People",
                    "cameraPort": "Camera", "camerDrag": "Camera"},
      "children": [
        {"name": "Camera", "Transform": {"localPosition": [0, 0, -25]},
         "Camera": {}, "PortCameraDrag": {}, "PortInstance": {}},
        {"name": "People", "children": [{"name": "statue"}]}]})")
               ->GetComponent<PortSpace>();
  }

  /// It sets out from the origin towards x = -10, at a unit a second.
  Ref<SceneObject> Add(const std::string& name, const std::string& bundle = "folk") {
    // Both corners of the strolling area are the same point, which turns a random walk into a
    // straight one with a known end.
    return port->AddNpc(bundle, name, 1, {-10, 0, 0}, {-10, 0, 0}, {});
  }

  bool AwaitModel(Ref<SceneObject> shell) {
    // A shell has no children until its model arrives, so the first child marks the end of the
    // load.
    return StepUntil([&] { return !shell->Children().empty(); });
  }

  Ref<PortSpace> port;
};

TEST_F(PortTest, ModelsLoadInTurnPastMissingAndDeletedOnes) {
  Add("ghost", "no_such_bundle");
  Add("nobody");
  const Ref<SceneObject> ann = Add("ann");
  const Ref<SceneObject> bob = Add("bob");
  ASSERT_TRUE(AwaitModel(ann));
  // Bob was asked for after ann and may not be served together with her.
  EXPECT_TRUE(bob->Children().empty());
  // One failure comes from the missing bundle, the other from a missing model in a bundle that
  // exists; neither may block the queue.
  EXPECT_EQ(log.Take(LogLevel::Info, ">>>>>>>>>> LoadPrefab error "), 2);
  log.Take(LogLevel::Error, "no_such_bundle");

  // This step lets bob's load begin, so that deleting him leaves a load under way without an
  // owner.
  Step();
  port->DelNpc("bob");
  EXPECT_TRUE(AwaitModel(Add("bob")));
  EXPECT_EQ(log.Take(LogLevel::Info, "port npc has been destroyed"), 1);
}

TEST_F(PortTest, AModelThatArrivesLatePlaysTheLastRequestedAction) {
  Install("folk", {{"rig.asset", R"({"type": "SkeletonData",
      "animations": {"walk": {"duration": 1}, "stand": "walk", "stand1": "walk"}})"},
                   {"ann.json", R"({"SkeletonAnimation": {"skeletonData": "folk:rig"}})"},
                   {"bob.json", R"({"SkeletonAnimation": {"skeletonData": "folk:rig"}})"}});
  const Ref<SceneObject> ann = Add("ann");
  const Ref<SceneObject> bob = Add("bob");
  Step();
  // The test is pointless if the model is already there, hence the hard check before pausing.
  ASSERT_TRUE(bob->Children().empty());
  port->PauseNpc("bob");
  ASSERT_TRUE(AwaitModel(bob));
  EXPECT_EQ(log.Take(LogLevel::Info, ">>>>>>>>>>>>>>> error2 folk,bob"), 2);
  const auto playing = [](const Ref<SceneObject>& npc) {
    return npc->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimation(0);
  };
  EXPECT_EQ(playing(ann), "walk");
  // The pause was asked for before there was a model to play it, so it must have been remembered.
  EXPECT_EQ(playing(bob), "stand");
}

TEST_F(PortTest, AClearedLoadQueueHoldsNobodyUp) {
  Add("ann");
  Step();
  // Ann's load is under way here; clearing must also free the place it held, or bob would wait
  // forever.
  LoadTools::ClearLoadQueue();
  EXPECT_TRUE(AwaitModel(Add("bob")));
}

TEST_F(PortTest, WithoutItsTemplatesThePortMakesNobody) {
  Install("port3d", {});
  EXPECT_FALSE(Add("ann"));
  int calls = 0;
  port->CreateNpc("folk", "bob", 1, {}, {}, {}, [&](Ref<SceneObject> npc) {
    ++calls;
    // The callback still has to run when nobody could be made, and it gets an empty reference.
    EXPECT_FALSE(npc);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(port->GetNpc("bob"));
  // The statue does exist, so it is the bubble's missing template that makes this fail.
  EXPECT_FALSE(port->NpcTalk("statue", "...", 1, {}));
  // The search text also matches the bubble's template name, so the three failures are the two
  // figures and the bubble.
  EXPECT_EQ(log.Take(LogLevel::Error, "PortNpc"), 3);
}

TEST_F(PortTest, OnlyTheFirstOfANameIsPausedAndResumed) {
  Transform& first = Add("ann")->GetTransform();
  Transform& twin = Add("ann")->GetTransform();
  StepSeconds(1);
  // A figure that walks towards negative x is mirrored to face that way.
  EXPECT_EQ(first.LocalScale().x, -1);
  port->PauseNpc("ann");
  StepSeconds(2);
  port->PlayNpc("ann");
  StepSeconds(1);
  // The first one walked for one second before the pause and one after it, while its twin walked
  // on for all four.
  EXPECT_NEAR(first.Position().x, -2, 0.05f);
  EXPECT_NEAR(twin.Position().x, -4, 0.05f);
}

TEST_F(PortTest, ACloseUpHoldsTheNpcAndThePanAndThenReturns) {
  const Ref<SceneObject> ann = Add("ann");
  Add("ann");
  StepSeconds(1);
  const Vector3 stood = Eye();
  port->LookAtNpc("ann");
  // The close-up is a fixed offset from where the figure stood when it was looked at.
  const Vector3 closeUp = ann->GetTransform().Position() + Vector3(-3.5f, 7, -13);
  const Gesture pan{.delta = {-300, 0}, .picked = Named("Camera")};
  gestures.onDragStart(pan);
  // Two steps are sent because a camera may swallow its very first one; the second would move it
  // if panning were not held.
  for (int step = 0; step < 2; ++step)
    gestures.onDrag(pan);
  gestures.onDragEnd(pan);
  StepSeconds(0.4);
  // The flight is still under way after 0.4 seconds and over by 0.6.
  EXPECT_GT(Distance(Eye(), closeUp), 0.01f);
  StepSeconds(0.2);
  EXPECT_THAT(Eye(), IsAt(closeUp));
  // Taking the offset off again gives the figure's old place, so it hasn't walked on in the
  // meantime.
  EXPECT_THAT(ann->GetTransform().Position(), IsAt(closeUp - Vector3(-3.5f, 7, -13)));

  port->LookAtNpcReset("ann");
  StepSeconds(0.6);
  EXPECT_THAT(Eye(), IsAt(stood));
  // The reset also releases the figure, which has walked at least 0.2 further towards negative x.
  EXPECT_LT(ann->GetTransform().Position().x, closeUp.x + 3.5f - 0.2f);

  // Only a registered name is looked at; a scene-placed figure is found but never paused.
  port->LookAtNpc("statue");
  port->PauseNpc("statue");
  StepSeconds(0.6);
  EXPECT_THAT(Eye(), IsAt(stood));
  EXPECT_EQ(port->GetNpc("statue"), Named("statue"));
  EXPECT_FALSE(port->GetNpc("nobody"));
}

TEST_F(PortTest, AWandererKeepsStrollingInsideItsBox) {
  const Bounds box{{2, 0, 2}, {4, 0, 3}};
  const Ref<SceneObject> stroller = SceneObject::Create("stroller");
  // This overload takes an object that already exists, so no model has to be loaded.
  port->AddNpc("stroller", *stroller, 2, box.min, box.max, box.min);
  std::set<float> stops;
  for (int visit = 0; visit < 10; ++visit) {
    StepSeconds(10);
    // The box has no height, so the figure must also stay at exactly y = 0.
    EXPECT_TRUE(box.Contains(PlaceOf("stroller")));
    stops.insert(PlaceOf("stroller").x);
  }
  // Several different stops show that new goals keep being chosen, and that the walk doesn't just
  // end at one.
  EXPECT_GT(stops.size(), 4u);
}

TEST_F(PortTest, ABubbleFollowsUntilItsTimeOrItsSpeakerIsGone) {
  const Ref<SceneObject> ann = Add("ann");
  const Ref<SceneObject> brief = port->NpcTalk("ann", "Hi", 0.5f, kUp);
  const Ref<SceneObject> lengthy = port->NpcTalk("ann", "Well...", 9, kUp);
  const Ref<SceneObject> ofStatue = port->NpcTalk("statue", "...", 9, kUp);
  StepSeconds(1);
  EXPECT_FALSE(brief);
  EXPECT_NEAR(lengthy->GetTransform().Position().x, -1, 0.05f);
  // Ann is mirrored while she walks left, but a bubble that took over her scale would show its
  // text reversed.
  EXPECT_EQ(lengthy->GetTransform().LocalScale(), kOne);

  port->DelNpc("ann");
  // A speaker that is merely switched off counts as gone, just like a deleted one.
  Named("statue")->SetActive(false);
  Step(2);
  EXPECT_FALSE(ann || lengthy || ofStatue);
  EXPECT_FALSE(port->NpcTalk("ann", "?", 1, {}) || port->NpcTalk("statue", "?", 1, {}));
}

TEST_F(PortTest, ASceneLoaderNeedsBothNamesAndGivesTheModelItsLayer) {
  Install("folk", {{"ann.json", R"({"layer": "ground", "children": [{"name": "hat"}]})"}});
  const Ref<SceneObject> lookout =
      Spawn(R"({"layer": "Map", "PortNpcLoader": {"assetPath": "folk", "assetName": "ann"}})");
  const Ref<SceneObject> nameless = Spawn(R"({"PortNpcLoader": {"assetPath": "folk"}})");
  ASSERT_TRUE(AwaitModel(lookout));
  const SceneObject& model = *lookout->Children().at(0);
  EXPECT_EQ(model.Layer(), lookout->Layer());
  // The loader changes the layer of the model's top object alone; the child keeps the one from its
  // template.
  EXPECT_EQ(model.Children().at(0)->Layer(), Layers::Named("ground"));
  StepSeconds(1);
  // Without an asset name nothing may be loaded, even after ample time.
  EXPECT_TRUE(nameless->Children().empty());
}

TEST_F(PortTest, ABillboardWorksAfterAboutOneAnimationInFive) {
  // Naming another animation reuses its data, so all three last 0.1 seconds and a long run yields
  // many samples.
  Install("rig", {{"dozer.asset", R"({"type": "SkeletonData",
      "animations": {"sleep": {"duration": 0.1}, "work": "sleep", "yawn": "sleep"}})"}});
  LoadTools::LoadAssetBundle("rig");
  const Ref<SceneObject> dozer = Spawn(R"({"SkeletonAnimation": {"skeletonData": "rig:dozer",
      "animation": "yawn"}, "portBillboard": {}})");
  std::map<std::string, int> completed;
  dozer->GetComponent<SkeletonAnimation>()->completed.Subscribe(
      [&](const CompletedAnimation& animation) { ++completed[animation.name]; });
  StepSeconds(100);
  const int played = completed["work"] + completed["sleep"];
  // The starting animation plays once and is not among those picked afterwards.
  EXPECT_EQ(completed["yawn"], 1);
  EXPECT_GT(played, 900);
  // Over about 1000 picks the share of a one in five chance varies by some 0.013, so 0.05 leaves a
  // margin of nearly four times that.
  EXPECT_NEAR(completed["work"] / static_cast<double>(played), 0.2, 0.05);
}

TEST_F(PortTest, AnInterfaceElementStaysOverTheOrigin) {
  Spawn(R"({"RectTransform": {}, "CanvasScaler": {"referenceResolution": [1000, 600]}})")->name =
      "Canvas";
  const Ref<SceneObject> marker = Spawn(R"({"RectTransform": {}, "PortUIFollowTarget": {}})");
  Step();
  // The port camera chooses its own x when it starts, so it is set in front of the origin after
  // that first step, and the marker gets another step to follow.
  Named("Camera")->GetTransform().SetPosition({0, 0, -25});
  Step();
  EXPECT_THAT(Vector3(marker->GetRectTransform().AnchoredPosition()), IsAt(Vector3(140, 60, 0)));
}

}  // namespace
}  // namespace velkor
