/*
 * Checks the fog of war as a bare texel grid, as a shared system fed by revealers, and as a
 * projector that darkens a rendered scene. Grid tests reveal circles and merge them before reading
 * the blue channel of the display, which holds current visibility. System tests add revealers, let
 * passes run by stepping time or calling RenderImmediately, then query places or the texture. The
 * system receives raw pointers, so a test holds on to what Reveal returns for as long as that
 * revealer should count.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "sea/map/fog/battle_map_fog.h"
#include "sea/map/fog/fow_revealers.h"
#include "sea/map/fog/fow_system.h"
#include "tests/support/picture_fixture.h"

namespace velkor {
namespace {

class FogTest : public WorldTest {
 protected:
  FogTest() { fog.SetSize(20); }

  std::shared_ptr<FOWTempRevealer> Reveal(Vector3 place, float radius) {
    const auto revealer = ClassObjPool<FOWTempRevealer>::Get();
    // The lifetime of 1000 matches the Update(1000) with which tests use a revealer up in one
    // call.
    revealer->InitInfo(place, radius, 1000);
    FOWSystem::AddRevealer(revealer.get());
    return revealer;
  }

  // This initialiser runs before the constructor body, which can therefore already size the system
  // through the reference.
  FOWSystem& fog = FOWSystem::instance();
};

TEST(FogGridTest, OneTexelBlursIntoItsNeighbours) {
  FogGrid grid(5);
  grid.RevealUsingRadius({2, 2}, 1);
  grid.BlurVisibility();
  grid.RevealMap();
  grid.MergeBuffer();
  // A lone texel of 255 averaged over nine gives 255 / 9 = 28 to a diagonal neighbour, and nothing
  // two texels away.
  EXPECT_EQ(grid.Display()[1 + 1 * 5].b, 28);
  EXPECT_EQ(grid.Display()[0 + 2 * 5].b, 0);
}

TEST(FogGridTest, ACircleRevealsTexelsStrictlyWithinItsRoundedSquareRadius) {
  struct Case {
    Vector2 centre;
    float radius;
    int revealed;
  };
  // The squared radius is rounded first: 0.7 gives 0.49 and so 0, which no distance is below,
  // while 0.8 gives 0.64 and so 1, which admits the centre. From the corner, radius 2 admits
  // squared distances 0, 1, 1 and 2 but not 4. From x = -3, radius 4 reaches column 0 alone, where
  // 9 + dy * dy stays below 16 in all five rows.
  for (const Case& c : {Case{{2, 2}, 0.7f, 0}, Case{{2, 2}, 0, 0}, Case{{2, 2}, -2, 0},
                        Case{{2, 2}, 0.8f, 1}, Case{{0, 0}, 2, 4}, Case{{-3, 2}, 4, 5}}) {
    FogGrid grid(5);
    grid.RevealUsingRadius(c.centre, c.radius);
    grid.MergeBuffer();
    EXPECT_EQ(std::ranges::count(grid.Display(), 255, &Color32::b), c.revealed)
        << c.centre.x << ", " << c.centre.y << " r " << c.radius;
  }
}

TEST_F(FogTest, WhatWasSeenStaysExploredWhateverTheBlur) {
  fog.blurIterations = 1;
  const auto revealer = Reveal({5, 0, -5}, 2);
  fog.RenderImmediately();
  EXPECT_TRUE(fog.IsVisible({5, 0, -5}));
  // The mirrored z must stay dark, which catches a flipped axis.
  EXPECT_FALSE(fog.IsVisible({5, 0, 5}));

  revealer->Update(1000);
  fog.RenderImmediately();
  // Repeated passes would show an explored mark that fades a little with each blur.
  for (int pass = 0; pass < 2; ++pass) {
    fog.RenderImmediately();
    EXPECT_FALSE(fog.IsVisible({5, 0, -5}));
    EXPECT_TRUE(fog.IsExplored({5, 0, -5}));
  }
}

TEST_F(FogTest, ARemovedOrDestroyedRevealerTakesNoPart) {
  const auto removed = Reveal({}, 3);
  FOWSystem::RemoveRevealer(removed.get());
  // The returned pointer is dropped here, so this revealer is gone before the first pass.
  Reveal({}, 3);
  StepSeconds(1);
  // A texture proves that a pass has run; without one the place would be dark anyway.
  ASSERT_TRUE(fog.texture());
  EXPECT_FALSE(fog.IsVisible({}));
}

TEST_F(FogTest, ANewSizeStartsAfresh) {
  const auto revealer = Reveal({}, 3);
  StepSeconds(1);
  fog.SetSize(40);
  EXPECT_FALSE(fog.IsExplored({}));
  StepSeconds(1);
  // The world's origin lies at the middle of the grid, texel 20 of 40.
  EXPECT_EQ(fog.texture()->GetPixel(20, 20).b, 1);
}

TEST_F(FogTest, WithoutRenderingThePassesStopAtTheLastOne) {
  fog.enableRender = false;
  const auto revealer = Reveal({}, 3);
  StepSeconds(0.5);
  // The revealer has expired, yet the place stays visible below because no further pass replaces
  // the last result until rendering is enabled again.
  revealer->Update(1000);
  StepSeconds(1);
  EXPECT_FALSE(fog.texture());
  EXPECT_TRUE(fog.IsVisible({}));

  fog.enableRender = true;
  StepSeconds(1);
  EXPECT_TRUE(fog.texture());
  EXPECT_FALSE(fog.IsVisible({}));
}

TEST_F(FogTest, WithoutABlendTimeEachUploadShowsOneFrameLater) {
  fog.textureBlendTime = 0;
  Reveal({}, 3);
  int uploads = 0;
  float before = 1;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const float factor = fog.blendFactor();
    // A factor of 0 marks the frame of an upload and must follow a frame at 1, so two uploads
    // can't come back to back.
    EXPECT_TRUE(factor == 1 || (factor == 0 && before == 1)) << frame;
    uploads += factor == 0;
    before = factor;
  }
  EXPECT_GE(uploads, 2);
}

using ProjectorFogTest = PictureTest;

TEST_F(ProjectorFogTest, DarkensAllButWhatAViewerHasSeen) {
  Spawn(R"({"Transform": {"localScale": [10, 10, 1]},
            "MeshRenderer": {"mesh": "standard:Quad", "materials": ["standard:Unlit"]}})");
  BattleMapFog& fog = *camera->Owner().AddComponent<BattleMapFog>();
  fog.topLeft = {-5, 5, 0};
  fog.bottomRight = {5, -4, 0};  // Lopsided, so that a flip by halves would show.
  fog.m_fogOfWarTexSize = 32;
  fog.CreatFog(4);
  fog.AddViewTarget(Spawn(R"({"Transform": {"localPosition": [2, 3, 0]}})")->GetTransform());
  Step();

  EXPECT_THAT(ColorAt(2, 3), Looks("#ffffff"));
  EXPECT_THAT(ColorAt(2, -3), Looks("#000000"));
}

}  // namespace

}  // namespace velkor
