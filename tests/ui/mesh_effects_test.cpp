/*
 * Runs mesh effects over the geometry of an image or a text and examines the vertices that come
 * out. MeshOf spawns the components on the canvas and returns a plain triangle list, so a quad
 * counts as six vertices. The default rectangle is 100 units wide and high around its middle,
 * which puts the corners at 50 and -50.
 */
#include "platform/canvas/graphic.h"
#include "platform/canvas/text/text.h"
#include "tests/support/widget_fixture.h"
#include "ui/mesh_effects/text_expand.h"
#include "ui/mesh_effects/ui_gradient.h"

namespace velkor {
namespace {

class MeshEffectsTest : public WidgetTest {
 protected:
  std::vector<Vertex> MeshOf(const std::string& components) {
    return Add<Graphic>(R"({"RectTransform": {}, )" + components + "}")->Geometry().TriangleList();
  }
};

TEST_F(MeshEffectsTest, TwoColoursBlendAlongEitherAxisAndAFlatMeshTakesTheFirst) {
  for (const Vertex& vertex : MeshOf(R"("Image": {}, "UIGradient": {"isHorizontal": true})")) {
    EXPECT_EQ(vertex.color.r, vertex.position.x > 0 ? 255 : 0);
  }
  for (const Vertex& vertex : MeshOf(R"("Image": {}, "Gradient": {})")) {
    EXPECT_EQ(vertex.color.r, vertex.position.y > 0 ? 255 : 0);
  }
  // Three vertices at one point have no extent to blend over, so the first colour, black, has to
  // fill them.
  std::vector<Vertex> flat(3);
  UIGradient().ApplyGradient(flat);
  EXPECT_EQ(flat[0].color, (Color32{0, 0, 0, 255}));
}

TEST_F(MeshEffectsTest, StopsCutTheMeshIntoBandsThatHaveColours) {
  const std::string stops =
      R"("Image": {}, "YarlUIGradient": {"listScale": [1, 0.5, 0], "listColor": )";
  const std::vector<Vertex> mesh = MeshOf(stops + R"(["#f00", "#0f0", "#00f"]})");
  // The line at half height cuts each of the quad's two triangles into a tip and a four-sided
  // rest, which is three triangles: six in all, of three vertices each.
  EXPECT_EQ(mesh.size(), 6 * 3);
  for (const Vertex& vertex : mesh) {
    const float y = vertex.position.y;
    EXPECT_EQ(y > 0 ? vertex.color.r : y < 0 ? vertex.color.b : vertex.color.g, 255);
  }
  // The third stop has no colour, so the lower band goes and three of the six triangles remain.
  EXPECT_EQ(MeshOf(stops + R"(["#f00", "#0f0"]})").size(), 3 * 3);
  // A stop lies at the bottom plus its share of the height, in that order of rounding.
  const float cut = -50.f + 100.f * 0.3f;
  const std::vector<Vertex> thirds =
      MeshOf(R"("Image": {}, "YarlUIGradient": {"listScale": [1, 0.3, 0], "listColor": )"
             R"(["#f00", "#0f0", "#00f"]})");
  // The cut lies at -20 and is compared exactly. Each of the two triangles leaves five vertices
  // there: two from its tip and three from the two triangles of the rest.
  EXPECT_EQ(std::ranges::count(thirds, cut, [](const Vertex& v) { return v.position.y; }), 10);
  EXPECT_EQ(MeshOf(stops + "[]}").size(), 0);
}

TEST_F(MeshEffectsTest, SpacingCountsCharactersAndUnderlinesFollowLines) {
  const std::string text = R"("Text": {"text": "a b\ncd"})";
  const std::vector<Vertex> plain = MeshOf(text);
  const std::vector<Vertex> spaced = MeshOf(text + R"(, "TextExpand": {
    "useAlign": true, "wordSpace": 2, "lineSpace": -5, "useUnderline": true,
    "useCustomLineIndexArray": true, "customLineIndexArray": [[4, 2], [50, 60]]})");
  // The offsets of a, b, c and d. The space counts as a character, so b is the third of its line
  // and moves by 2 * 2; the count starts again at c.
  const Vector3 shifts[] = {{0, 0, 0}, {4, 0, 0}, {0, -5, 0}, {2, -5, 0}};
  // Four glyphs and two underlines. The pair [4, 2] spans b to c across the line break, which
  // takes one quad a line, while [50, 60] lies past the text and adds none.
  ASSERT_EQ(spaced.size(), (4 + 2) * 6);
  for (int glyph = 0; glyph < 4; ++glyph) {
    EXPECT_EQ(spaced[glyph * 6].position - plain[glyph * 6].position, shifts[glyph]);
  }
  EXPECT_NEAR(spaced[4 * 6].position.x, spaced[1 * 6].position.x, 2.5);
}

}  // namespace

}  // namespace velkor
