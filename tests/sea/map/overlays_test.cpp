/*
 * Checks the pieces laid over the sea map: speech bubbles, scaled and dimmed HUD parts, drifting
 * waves, and the tool that writes a sea's land grid to a file. The tests spawn a component from
 * JSON, feed it directly or move the ship or camera, step time, and read back its transform or the
 * written file. Bubbles are held through a Ref where the test has to see them destroyed.
 */
#include <filesystem>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/core/file.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/overlays/dialog_box.h"
#include "sea/map/overlays/hud_helpers.h"
#include "sea/map/overlays/sea_tri_info.h"
#include "sea/map/overlays/view_decoration.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

using SeaOverlayTest = SeaTest;

TEST_F(SeaOverlayTest, ABubbleFitsItsTextFollowsItsShipAndEnds) {
  const Ref<DialogBox> box = Spawn(R"({
    "DialogBox": {"bg": "Bubble", "texContent": "Bubble/Text", "height": 0},
    "children": [{"name": "Bubble", "RectTransform": {}, "Image": {}, "children": [
      {"name": "Text", "Text": {},
       "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -20]}}]}]
  })")
                                 ->GetComponent<DialogBox>();
  const RectTransform& bubble = box->bg->Owner().GetRectTransform();
  box->target = player->GetTransform();

  box->SetData("", 1, 1, {});
  // The text stretches with its bubble but is 30 narrower and 20 lower, so an empty text leaves
  // just that margin.
  EXPECT_EQ(bubble.Size(), (Vector2{30, 20}));
  box->SetData(std::string(200, 'a'), 1, 2, {});
  // 630 less the margin of 30 means that the text is held to 600 wide, and the rest has to wrap
  // into more height.
  EXPECT_EQ(bubble.Size().x, 630);
  EXPECT_GT(bubble.Size().y, 45);

  JumpTo({2, 1, 0});
  EXPECT_EQ(box->GetTransform().Position(), Vector3(2, 1, 0));
  StepSeconds(1.1);
  // The Ref turns false once the component it points to is destroyed.
  EXPECT_FALSE(box);
}

TEST_F(SeaOverlayTest, ABubbleOverAPointIsNotScaled) {
  DialogBox& box = *Spawn(R"({"RectTransform": {}, "Image": {},
    "DialogBox": {"bg": ".", "texContent": "Text", "updateScale": true},
    "children": [{"name": "Text", "RectTransform": {}, "Text": {}}]
  })")
                        ->GetComponent<DialogBox>();
  box.SetData("Ahoy", 1, 1, {});
  Step();
  // Without a target the bubble stands at the point it was given, at z = -1, and updateScale has
  // no ship to scale by.
  EXPECT_EQ(box.GetTransform().Position(), Vector3(0, 0, -1));
  EXPECT_EQ(box.GetTransform().LocalScale(), kOne);
}

TEST_F(SeaOverlayTest, HudPiecesScaleByDepthAndDimHighUp) {
  const Ref<SceneObject> piece = Spawn(R"({"HudScale": {"update": true},
                                           "CanvasGroup": {}, "TaskTalkAhpla": {"canvas": "."}})");
  Transform& transform = piece->GetTransform();
  transform.SetPosition({0, 400, 0});
  Step();
  EXPECT_NEAR(transform.LocalScale().x, 34.01f, 0.01f);
  EXPECT_EQ(piece->GetComponent<CanvasGroup>()->Alpha(), 1);

  // A height of 400 still counts as low and leaves the piece opaque; 401 is past the limit.
  transform.SetPosition({0, 401, -0.53f});
  Step();
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 25);
  EXPECT_FLOAT_EQ(piece->GetComponent<CanvasGroup>()->Alpha(), 0.7f);
}

TEST_F(SeaOverlayTest, AWaveThatIsLeftBehindComesBackIntoView) {
  Wave& wave = *Spawn(R"({"Wave": {}})")->GetComponent<Wave>();
  wave.Init(*map->cameraSea);
  map->cameraDrag->SetCamreaPos({100, 0});
  Step();
  // Anywhere within half the camera's width of its new centre is in view, so the exact place is
  // left open.
  EXPECT_NEAR(wave.GetTransform().Position().x, 100, wave.camWidth / 2);
}

TEST_F(SeaOverlayTest, TheGridFileListsRowsFromTheTop) {
  AddLand({-9, 5, 0}, {1, 1});
  SeaTriInfo& tool =
      *Spawn(R"({"SeaTriInfo": {"width": 6, "height": 6}})")->GetComponent<SeaTriInfo>();
  // This land is added after the tool exists, so a grid gathered when the tool was spawned would
  // lack it.
  AddLand({6, -3, 0}, {1, 1});
  tool.path = folder.Path();
  tool.WriteGrid();
  // Cells run row by row from the top left. Index 0 holds the land at (-9, 5), and index 5, which
  // is row 1 * 3 + column 2, holds the land at (6, -3).
  EXPECT_EQ(ReadFile(folder.Path() + "/Sea_7001grid.txt"),
            R"({"w":3,"h":2,"size":6,"ways":[1,0,0,0,0,1]})");
}

TEST_F(SeaOverlayTest, AGridFileIsWrittenOnlyUnderACheckedId) {
  SeaTriInfo& tool =
      *Spawn(R"({"SeaTriInfo": {"width": 6, "height": 6}})")->GetComponent<SeaTriInfo>();
  // Deep enough that an id which climbs out still lands in the test's folder.
  tool.path = folder.Path() + "/a/b/c";
  // One character over the limit; dropping one again further down gives the longest id that is
  // accepted.
  const std::string tooLong(SeaTriInfo::kMostIdLength + 1, 's');
  const std::string pastAFileName(300, 's');
  // The list deduces a single element type, hence c_str() to match the literals; each id is then
  // copied into a string.
  for (const std::string id : {"../../..", "../escaped", "..", "", "a/b", "a\\b", "sea\n7", "海",
                               tooLong.c_str(), pastAFileName.c_str()}) {
    tool.seaID = id;
    tool.WriteGrid();
    // A count of 1 in each round also relies on Take removing the messages it counts.
    EXPECT_EQ(log.Take(LogLevel::Error, "is no id for a grid file"), 1) << id;
  }
  // The id has to be refused before any folder is made, since even the first level of the path
  // must not exist.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/a"));

  for (const std::string& id : {std::string("Sea-7_002"), tooLong.substr(1)}) {
    tool.seaID = id;
    tool.WriteGrid();
    // The folders were absent a moment ago, so WriteGrid must create them for an accepted id.
    EXPECT_TRUE(FileExists(tool.path + "/" + id + "grid.txt")) << id;
  }
}

}  // namespace

}  // namespace velkor
