/*
 * Samples pixels beside a quad's edge through the outline effect, before and after it gets its
 * target shader, so the green at 2.2 can come only from that assignment.
 */
#include "frame/utils/draw_outline.h"

#include "tests/support/picture_fixture.h"

namespace velkor {
namespace {

using DrawOutlineTest = PictureTest;

TEST_F(DrawOutlineTest, OutlinesWhatItSeesOnceItHasItsShaders) {
  types.Add<DrawOutline>();
  Spawn(R"({"Transform": {"localScale": [4, 4, 1]},
            "MeshRenderer": {"mesh": "standard:Quad", "materials": ["standard:Unlit"]}})");
  const auto effect = Spawn(R"({
    "Transform": {"localPosition": [0, 0, -10]},
    "Camera": {"orthographic": true, "depth": 1},
    "DrawOutline": {"additionalCamera": "Second", "drawOccupied": "standard:Occupied"},
    "children": [{"name": "Second", "Camera": {"enabled": false}}]
  })")
                          ->GetComponent<DrawOutline>();
  EXPECT_THAT(ColorAt(2.2f, 0), Looks("#000"));

  effect->targetShader = Shader::Find("Outline");
  // Scaled by 4, the quad ends at x = 2: 1.8 is on it, 2.2 in the outline, 2.7 past it.
  EXPECT_THAT(ColorAt(1.8f, 0), Looks("#fff"));
  EXPECT_THAT(ColorAt(2.2f, 0), Looks("#0f0"));
  EXPECT_THAT(ColorAt(2.7f, 0), Looks("#000"));
}

}  // namespace
}  // namespace velkor
