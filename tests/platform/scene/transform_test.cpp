/*
 * Checks the geometry and the hierarchy of transforms: poses across reparenting, limits on
 * nesting, the order of searches and the layout of anchored rectangles. Expected values are worked
 * out by hand from small poses, and each test builds its own objects.
 */
#include "tests/platform/scene/probe.h"

namespace velkor {
namespace {

using Transforms = SceneTest;

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
  Transform& parent = SceneObject::Create("parent")->GetTransform();
  parent.SetPosition({1, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = SceneObject::Create("child")->GetTransform();
  child.SetPosition({1, 4, 0});

  child.SetParent(parent);
  // From the parent, the child is at (0, 4, 0) in world axes. Turning that back by 90 degrees
  // gives (4, 0, 0), and halving it for the parent's scale gives (2, 0, 0).
  EXPECT_EQ(child.LocalPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(child.WorldScale(), kOne);
  EXPECT_EQ(child.Up(), kUp);

  // Moves along the parent's own x axis, which points up the world's y, and is not scaled: the
  // child goes from y = 4 to 5.
  parent.Translate({1, 0, 0});
  EXPECT_EQ(child.Position(), Vector3(1, 5, 0));
  EXPECT_THAT([&] { parent.SetParent(child); }, Fails("under itself"));
  // With false the local position (2, 0, 0) is kept and becomes the world position.
  child.SetParent(nullptr, false);
  EXPECT_EQ(child.Position(), Vector3(2, 0, 0));
}

TEST_F(Transforms, ATreeCannotGrowTooDeepAtEitherEnd) {
  for (const bool growsUpwards : {false, true}) {
    Ref<Transform> end = SceneObject::Create("link")->GetTransform();
    const auto grow = [&] {
      for (int i = 0; i < 1000; ++i) {
        Transform& link = SceneObject::Create("link")->GetTransform();
        // Either the chain gets a new root above all its links, or a new leaf below them. Both
        // must count the whole depth, not just that of the object being moved.
        growsUpwards ? end->SetParent(link) : link.SetParent(end);
        end = link;
      }
    };
    EXPECT_THAT(grow, Fails("nested too deeply")) << growsUpwards;
  }
}

TEST_F(Transforms, SearchesGoDepthFirstAndSkipInactiveObjects) {
  const auto root = AddProbe("root");
  const auto a = AddProbe("a", root->GetTransform());
  const auto b = AddProbe("b", root->GetTransform());
  const auto deep = AddProbe("deep", a->GetTransform());
  EXPECT_THAT(root->GetComponentsInChildren<Probe>(), testing::ElementsAre(root, a, deep, b));

  // An index past the end means the last place.
  a->GetTransform().SetSiblingIndex(99);
  EXPECT_THAT(root->GetComponentsInChildren<Probe>(), testing::ElementsAre(root, b, a, deep));
  EXPECT_TRUE(SceneObject::Find("a/deep"));

  a->Owner().SetActive(false);
  EXPECT_THAT(root->GetComponentsInChildren<Probe>(), testing::ElementsAre(root, b));
  EXPECT_FALSE(SceneObject::Find("a/deep"));
  // A path walked from a transform reaches inactive objects, unlike the search by
  // `SceneObject::Find` above.
  EXPECT_TRUE(b->GetTransform().Find("../a/deep"));
}

TEST_F(Transforms, ARectangleFollowsItsParentByItsAnchors) {
  RectTransform& panel = SceneObject::CreateRect("panel")->GetRectTransform();
  RectTransform& bar = SceneObject::CreateRect("bar", panel)->GetRectTransform();
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetOffsetMin({10, -40});
  bar.SetOffsetMax({-30, 0});
  panel.SetSizeDelta({400, 200});

  // The anchors span the panel's top edge, so the width is 400 - 10 - 30 = 360 and the height 0 -
  // (-40) = 40. Corner 1 is the top left: -200 + 10 = -190 and 100.
  EXPECT_EQ(bar.Size(), (Vector2{360, 40}));
  EXPECT_EQ(bar.WorldCorners()[1], Vector3(-190, 100, 0));
  bar.SetPosition({});
  // The anchors' middle is at (0, 100), so the world's origin lies 100 below it.
  EXPECT_EQ(bar.AnchoredPosition(), (Vector2{0, -100}));
}

}  // namespace
}  // namespace velkor
