/*
 * Checks how a canvas turns its components into meshes, batches and ray hits. Typically a test
 * spawns a template with Put, changes it through setters, and calls Step, because setters only
 * mark what is stale and the frame rebuilds it. Results are then read from a graphic's Geometry,
 * from MakeBatches, or from the names that a ray meets. An unset RectTransform is 100 x 100 and
 * centred on its parent, and the expected numbers build on that.
 */
#include <gmock/gmock.h>

#include "platform/canvas/canvas_batches.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/canvas_updater.h"
#include "platform/canvas/graphic_raycast.h"
#include "platform/canvas/image.h"
#include "platform/canvas/mesh_modifier.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/screen_points.h"
#include "platform/canvas/text/text.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/device.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 1280 x 720 screen, where a rect without an anchoredPosition lies.
constexpr Vector2 kMiddle{640, 360};

using CanvasTest = CanvasFixture;

// Keeps the order of the hits, topmost first, so callers can check the sorting as well as the set.
std::vector<std::string> NamesAt(Vector2 point) {
  std::vector<std::string> names;
  for (const GraphicHit& hit : RaycastGraphics(point)) {
    names.push_back(hit.graphic->Owner().name);
  }
  return names;
}

struct Coverage {
  float area = 0;
  Vector2 center;
};

// Sums the triangles' areas, each half the length of a cross product, and averages their centroids
// weighted by area. Overlapping triangles count twice. A mesh without area keeps a centre of zero,
// as the division is left out.
Coverage CoverageOf(const VertexHelper& mesh) {
  const std::vector<Vertex> list = mesh.TriangleList();
  Coverage total;
  for (size_t i = 0; i < list.size(); i += 3) {
    const Vector3 a = list[i].position, b = list[i + 1].position, c = list[i + 2].position;
    const float area = Cross(b - a, c - a).Length() / 2;
    total.area += area;
    total.center += (a + b + c).XY() / 3 * area;
  }
  if (total.area > 0) total.center = total.center / total.area;
  return total;
}

TEST_F(CanvasTest, ScalesWithTheScreenAndRedrawsTextForIt) {
  canvas->Owner().AddComponent<CanvasScaler>();
  auto& text = Put<Text>(R"({"RectTransform": {}, "Text": {"text": "H", "fontSize": 20}})");
  Step();
  const auto glyphHeight = [&] {
    return text.Generator().Vertices()[0].position.y - text.Generator().Vertices()[3].position.y;
  };
  const float before = glyphHeight();
  // The expected factors fit a reference of 1136 x 640 and the smaller of the two ratios. Here 720
  // / 640 = 1.125 is below 1280 / 1136, about 1.127; later 2272 / 1136 = 2 is below 1600 / 640 =
  // 2.5.
  EXPECT_EQ(canvas->ScaleFactor(), 1.125f);

  World::Get<Device>().width = 2272;
  World::Get<Device>().height = 1600;
  Step();
  const RectTransform& rect = canvas->Owner().GetRectTransform();
  EXPECT_EQ(rect.Size(), (Vector2{1136, 800}));
  EXPECT_EQ(rect.WorldCorners()[2], Vector3(2272, 1600, 0));
  // The generator's vertices are in pixels, so the glyph must grow by 2 / 1.125, about 1.78 times,
  // instead of being stretched from its old size.
  EXPECT_NEAR(glyphHeight(), before * 2 / 1.125f, 2);
}

TEST_F(CanvasTest, ACameraCanvasFillsTheViewOfItsCamera) {
  const auto camera = Spawn(R"({"Transform": {"localPosition": [5, 9, 2],
      "localRotation": [30, 40, 0]}, "Camera": {}})")
                          ->GetComponent<Camera>();
  canvas->SetMode(CanvasMode::Camera);
  canvas->SetWorldCamera(camera);
  auto& rect = Put<RectTransform>(R"({"RectTransform": {"anchoredPosition": [200, 100]}})");

  // The rect lies 200 right of and 100 above the centre of the screen, so at (640 + 200, 360 +
  // 100), however the camera is turned. The point (850, 440) is then 10 right of it and 20 below.
  EXPECT_LT(Distance(ScreenPoints::FromWorld(rect.Position(), camera), {840, 460}), 0.01f);
  EXPECT_LT(Distance(*ScreenPoints::ToLocal(rect, {850, 440}, camera), {10, -20}), 0.01f);
}

TEST_F(CanvasTest, RebuildsOnceForManyChangesAndNotAtAllForNone) {
  auto& panel = Put<Image>(R"({"RectTransform": {}, "Image": {},
      "VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
      "ContentSizeFitter": {"fitHeight": true},
      "children": [{"name": "Label", "RectTransform": {}, "Text": {"text": "Ahoy"}}]})");
  Text& text = *panel.GetComponentInChildren<Text>();
  auto& updater = World::Get<CanvasUpdater>();
  Step();

  // The first frame builds everything, so the counters are cleared only after it.
  updater.meshRebuilds = updater.layoutRebuilds = 0;
  // The text is the one it already has, and a move changes neither the mesh nor the layout.
  text.SetText("Ahoy");
  panel.Owner().GetRectTransform().SetAnchoredPosition({30, 30});
  Step(3);
  EXPECT_EQ(updater.meshRebuilds, 0);
  EXPECT_EQ(updater.layoutRebuilds, 0);

  text.SetText("Land");
  text.SetText("Land ho");
  text.SetColor(kBlack);
  // Three changes have only marked the text; the next frame does the work once for all of them.
  EXPECT_EQ(updater.meshRebuilds, 0);
  Step(3);
  EXPECT_EQ(updater.meshRebuilds, 1);
  EXPECT_EQ(updater.layoutRebuilds, 1);
}

TEST_F(CanvasTest, SwitchingAModifierRebuildsTheMesh) {
  auto& image = Put<Image>(R"({"RectTransform": {}, "Image": {}, "Shadow": {}})");
  Step();
  // The shadow adds a second copy of the image's 6 indices; switched off, it must take that copy
  // out again.
  EXPECT_EQ(image.Geometry().Indices().size(), 12);
  image.GetComponent<Shadow>()->SetEnabled(false);
  Step();
  EXPECT_EQ(image.Geometry().Indices().size(), 6);
}

TEST_F(CanvasTest, ShadowsStackOnlyUpToTheBoundOnVertices) {
  // An image is 6 vertices, and each outline makes nine of every one: a sixth would pass 2^20.
  std::string outlines;
  for (int number = 2; number <= 7; ++number)
    outlines += fmt::format(R"(, "Outline#{}": {{}})", number);
  auto& image = Put<Image>(R"({"RectTransform": {}, "Image": {}, "Outline": {})" + outlines + "}");
  Step();
  EXPECT_EQ(image.Geometry().Indices().size(), 6 * 9 * 9 * 9 * 9 * 9);
  // With the plain "Outline" there are seven. Five give 6 * 9^5 = 354294 indices; the sixth and
  // the seventh are each refused with a line of their own, and both name the same count because
  // the mesh stays as the fifth left it.
  EXPECT_EQ(log.Take(LogLevel::Error, "Outline would make 3188646 vertices, more than 1048576"), 2);
}

TEST_F(CanvasTest, FillsShowTheRightPart) {
  auto& image = Put<Image>(R"({"RectTransform": {}, "Image": {"imageType": "Filled"}})");
  // The image spans -50 to 50 both ways. A fifth from the left is a strip 20 wide, with its centre
  // at -50 + 10 = -40. Amounts outside 0 to 1 are clamped, so 7 shows all and -1 nothing. Turning
  // fills start at the top: a clockwise quarter is the upper right one, and three quarters
  // counterclockwise leave just that one out, which gives (-25 - 25 + 25) / 3 on each axis.
  const struct {
    FillMethod method;
    float amount;
    Coverage shown;
  } cases[] = {
      {FillMethod::FromLeft, 0.2f, {2000, {-40, 0}}},
      {FillMethod::FromTop, 0.2f, {2000, {0, 40}}},
      {FillMethod::FromRight, 7, {10000, {0, 0}}},
      {FillMethod::FromBottom, -1, {0, {0, 0}}},
      {FillMethod::Clockwise, 0.25f, {2500, {25, 25}}},
      {FillMethod::Clockwise, 0.5f, {5000, {25, 0}}},
      {FillMethod::CounterClockwise, 0.75f, {7500, {-25 / 3.0f, -25 / 3.0f}}},
  };
  for (const auto& [method, amount, shown] : cases) {
    SCOPED_TRACE(amount);
    image.SetFillMethod(method);
    image.SetFillAmount(amount);
    Step();
    EXPECT_NEAR(CoverageOf(image.Geometry()).area, shown.area, 0.1f);
    EXPECT_LT(Distance(CoverageOf(image.Geometry()).center, shown.center), 0.01f);
  }
}

TEST_F(CanvasTest, SlicingKeepsTheCornersOfASprite) {
  Sprite sprite(std::make_unique<Texture>(40, 20));
  sprite.border = {10, 5, 10, 5};
  auto& image = Put<Image>(R"({"RectTransform": {}, "Image": {"imageType": "Sliced"}})");
  image.SetSprite(sprite);
  Step();
  // Nine pieces of 4 vertices each. Vertex 2 is the inner corner of the lower left piece: 10 and 5
  // in from the corner at (-50, -50), and 10 / 40 and 5 / 20 of the texture.
  ASSERT_EQ(image.Geometry().VertexCount(), 36);
  EXPECT_EQ(image.Geometry().Vertices()[2].position, Vector3(-40, -45, 0));
  EXPECT_EQ(image.Geometry().Vertices()[2].uv, (Vector2{0.25f, 0.25f}));

  image.SetImageType(ImageType::Simple);
  image.SetPreserveAspect(true);
  Step();
  // The sprite is twice as wide as high, so in a square of 100 it keeps the full width and half
  // the height.
  EXPECT_EQ(CoverageOf(image.Geometry()).area, 100 * 50);
  image.SetNativeSize();
  EXPECT_EQ(image.GetRect().Size(), (Vector2{40, 20}));
}

TEST_F(CanvasTest, MasksCutAndGroupsFade) {
  // The negative scale mirrors the children, so "Partly" lies 80 to the left and spans x from 510
  // to 610 on the screen. The mask spans 590 to 690, which leaves a strip 20 wide. The point at
  // 600 is within it; the one at 580 is on the image but cut away.
  Put<RectTransform>(R"({"RectTransform": {"localScale": [-1, 1, 1]}, "Mask": {},
      "CanvasGroup": {"alpha": 0.5}, "children": [
      {"name": "Partly", "RectTransform": {"anchoredPosition": [80, 0]}, "Image": {}},
      {"name": "Outside", "RectTransform": {"anchoredPosition": [0, 200]}, "Image": {}}]})");
  Step();
  const auto batches = MakeBatches(*canvas);
  // "Outside" is cut away entirely and adds no batch.
  ASSERT_EQ(batches.size(), 1);
  EXPECT_NEAR(CoverageOf(batches[0]->mesh).area, 20 * 100, 0.1f);
  EXPECT_EQ(batches[0]->mesh.Vertices()[0].color.a, 128);
  EXPECT_THAT(NamesAt(kMiddle - Vector2{40, 0}), ElementsAre("Partly"));
  EXPECT_THAT(NamesAt(kMiddle - Vector2{60, 0}), IsEmpty());
}

TEST_F(CanvasTest, GraphicsShareABatchUnlessSomethingLiesBetweenThem) {
  const auto addButton = [&](float x) {
    Put<RectTransform>(R"({"RectTransform": {}, "Image": {}, "children": [
        {"name": "Label", "RectTransform": {}, "Text": {"text": "Sail"}}]})")
        .SetAnchoredPosition({x, 0});
    Step();
  };
  // The buttons are 100 wide and 200 apart, so none overlaps another: all images fit in one batch
  // and all labels in a second.
  for (const float x : {-300, -100, 100, 300}) {
    addButton(x);
  }
  EXPECT_EQ(MakeBatches(*canvas).size(), 2);
  // This one covers the third button. Its image must be drawn over that button's label, so it
  // can't join the first batch, and its own label then needs a fourth.
  addButton(100);
  EXPECT_EQ(MakeBatches(*canvas).size(), 4);
}

TEST_F(CanvasTest, RaysHitTheTopmostFirst) {
  Put<RectTransform>(R"({"RectTransform": {}, "children": [
      {"name": "Popup", "RectTransform": {}, "Image": {},
       "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
      {"name": "Back", "RectTransform": {}, "Image": {}},
      {"name": "Front", "RectTransform": {}, "Image": {"color": "#00000000"}, "Canvas": {}},
      {"name": "Label", "RectTransform": {}, "Image": {"raycastTarget": false}},
      {"name": "Flat", "RectTransform": {"localScale": [0, 0, 0]}, "Image": {}},
      {"name": "Hidden", "active": false, "RectTransform": {}, "Image": {}},
      {"name": "Ghost", "RectTransform": {}, "CanvasGroup": {"blocksRaycasts": false},
       "children": [{"name": "Inner", "RectTransform": {}, "Image": {},
                     "Canvas": {"overrideSorting": true}}]}]})");
  // "Popup" wins by its sorting order although it comes first among its siblings. "Front" is hit
  // although it is fully transparent. "Inner" stays out because its group's blocksRaycasts reaches
  // through a nested canvas, even one that overrides sorting.
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Popup", "Front", "Back"));
  // Switching off the outer canvas also silences the nested canvases of "Popup" and "Front".
  canvas->SetEnabled(false);
  EXPECT_THAT(NamesAt(kMiddle), IsEmpty());
}

TEST_F(CanvasTest, ARawImageShowsAPartOfWhicheverTextureItHas) {
  auto& image = Put<RawImage>(R"({"RectTransform": {}, "RawImage": {}})");
  Step();
  // A frame has already passed without a texture, so the batch must pick up one that is given
  // later.
  image.texture = KeepAsset(std::make_unique<Texture>(4, 4));
  image.SetUvRect({0.25f, 0, 0.5f, 1});
  Step();
  const auto batches = MakeBatches(*canvas);
  EXPECT_EQ(batches.at(0)->texture, image.texture);
  // The rect is x, y, width and height: u runs from 0.25 to 0.25 + 0.5 = 0.75 between opposite
  // corners.
  EXPECT_EQ(batches[0]->mesh.Vertices()[0].uv, (Vector2{0.25f, 0}));
  EXPECT_EQ(batches[0]->mesh.Vertices()[2].uv, (Vector2{0.75f, 1}));
}

}  // namespace
}  // namespace velkor
