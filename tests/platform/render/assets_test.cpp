/*
 * Writes small bundles as text and encoded pictures, loads assets from them by name and checks the
 * values, or the log line that a bad file leaves. The pictures have one coloured corner pixel, so
 * reading that pixel through a sprite's rectangle shows whether it points at the right part of an
 * atlas page.
 */
#include "platform/assets/object_template.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_types.h"
#include "platform/render/sprite_atlas.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

/// All of these run without a graphics card.
class RenderAssetsTest : public WorldTest {
 protected:
  RenderAssetsTest() { RegisterRenderTypes(types); }

  /// Transparent but for its bottom left pixel.
  static std::string Png(int side, Color corner = kWhite) {
    Texture picture(side, side);
    picture.SetPixel(0, 0, corner);
    return picture.EncodePng();
  }

  // Reads at the sprite's own place in its texture, which in an atlas is seldom {0, 0}.
  static Color CornerOf(const Sprite& sprite) {
    return sprite.texture->GetPixel(ToInt(sprite.rect.x), ToInt(sprite.rect.y));
  }
};

TEST_F(RenderAssetsTest, APictureNamedAsASpriteIsItsAtlasSprite) {
  const auto bundle = AddBundle(
      "kit", {{"SpriteAtlas.atlas",
               R"({"pixelsPerUnit": 10, "sprites": {"panel": {"border": 4, "pivot": [0, 1]}}})"},
              {"kit.atlas", R"({"from": "SpriteAtlas"})"},
              {"frames/Panel.png", Png(20, {1, 0, 0, 1})},
              {"icon.png", Png(5, {0, 1, 0, 1})},
              {"backdrop.png", Png(600)}});
  // The names match whatever their case and folder: "panel" finds frames/Panel.png, and "Icon"
  // finds icon.png. The sprite loaded by name and the one taken from the kit atlas lie on the same
  // texture.
  const auto panel = bundle->Load<Sprite>("panel");
  const auto icon = bundle->Load<SpriteAtlas>("kit")->GetSprite("Icon");

  EXPECT_EQ(panel->border, (SpriteBorder{4, 4, 4, 4}));
  // 20 pixels at 10 to the unit make 2 units, and the pivot {0, 1} is the top left corner, so the
  // sprite extends from y -2 to 0.
  EXPECT_EQ(panel->LocalRect(), (Rect{0, -2, 2, 2}));
  EXPECT_EQ(panel->texture, icon->texture);
  EXPECT_NE(panel->texture, bundle->Load<Sprite>("backdrop")->texture);
  EXPECT_EQ(CornerOf(*panel), (Color{1, 0, 0, 1}));
  EXPECT_EQ(CornerOf(*icon), (Color{0, 1, 0, 1}));
}

TEST_F(RenderAssetsTest, AFullAtlasGoesOnToAnotherPage) {
  std::map<std::string, std::string> files{{"all.atlas", "{}"}};
  const std::string picture = Png(512);
  // Makes eleven pictures, a to k, which together are more than one page takes.
  for (char name = 'a'; name < 'l'; ++name) {
    files[name + std::string(".png")] = picture;
  }
  const auto sprites = AddBundle("big", files)->Load<SpriteAtlas>("all")->Sprites();

  EXPECT_NE(sprites.front()->texture, sprites.back()->texture);
  for (const Ref<Sprite> a : sprites) {
    EXPECT_EQ(CornerOf(*a), kWhite);
    for (const Ref<Sprite> b : sprites) {
      // Sharing a page is fine as long as the rectangles on it stay apart; overlap across
      // different textures means nothing.
      EXPECT_FALSE(a != b && a->texture == b->texture && a->rect.Overlaps(b->rect));
    }
  }
}

TEST_F(RenderAssetsTest, ABadFileIsOneLogLineAndNothing) {
  const struct {
    const char* file;
    const char* text;
    const TypeInfo& type;
    const char* message;
  } kCases[] = {
      {"a.png", "rubbish", TypeOf<Texture>(), "no picture"},
      {"a.obj", "rubbish", TypeOf<Mesh>(), "no faces"},
      {"a.obj", "v 0 0 0\nf 1 2 9\n", TypeOf<Mesh>(), "a.obj"},
      {"a.glsl", "//! blend softly", TypeOf<Shader>(), "unknown setting"},
      {"a.material", R"({"shader": "Nope"})", TypeOf<Material>(), "Nope"},
      {"a.material", R"({"shader": "Lit", "color": "#fff"})", TypeOf<Material>(), "color"},
      {"a.atlas", R"({"sprites": {"gone": {}}})", TypeOf<SpriteAtlas>(), "sprites.gone"},
      {"a.json", R"({"MeshRenderer": {"mesh": "standard:Cone"}})", TypeOf<ObjectTemplate>(),
       "Cone"},
  };
  int count = 0;
  for (const auto& bad : kCases) {
    // A bundle name of its own keeps the "a" of one case apart from the "a" of the others.
    const auto bundle = AddBundle("bad" + std::to_string(++count), {{bad.file, bad.text}});
    EXPECT_FALSE(bundle->LoadAsset("a", bad.type)) << bad.text;
    EXPECT_EQ(log.Take(LogLevel::Error, bad.message), 1);
  }
}

TEST_F(RenderAssetsTest, APictureThatIsCutShortComesOutTransparent) {
  // A PNG states its size in the first 33 bytes, so 60 bytes still give a 64 by 64 texture whose
  // pixels are lost. Unlike a file that is no picture at all, it loads. Pixel {0, 0} was white in
  // the whole file, so clear there is the telling result.
  const auto texture = AddBundle("cut", {{"a.png", Png(64).substr(0, 60)}})->Load<Texture>("a");
  EXPECT_EQ(texture->GetPixel(0, 0), kClear);
  EXPECT_EQ(texture->GetPixel(1, 0), kClear);
  EXPECT_EQ(log.Take(LogLevel::Error, "cut/a.png: the picture is damaged"), 1);
}

TEST_F(RenderAssetsTest, AMeshNeverIndexesBeyondItsVertices) {
  Mesh mesh;
  mesh.SetVertices(std::vector<Vector3>(4));
  EXPECT_ANY_THROW(mesh.SetTriangles({0, 1, 4}));
  mesh.SetTriangles({0, 1, 3});
  // Index 3 was valid among four vertices and is not among three, so shrinking the vertices drops
  // the triangles. Whoever refills a mesh sets its vertices first.
  mesh.SetVertices(std::vector<Vector3>(3));
  EXPECT_TRUE(mesh.Triangles().empty());
}

TEST_F(RenderAssetsTest, AnOwnMaterialLeavesTheSharedOneAloneAndIsCopiedWithItsObject) {
  AddBundle("paint", {{"base.material", R"({"shader": "Water", "_TileSize": 2})"},
                      {"red.material", R"({"from": "base", "_Color": "#f00"})"}});
  const auto first =
      Spawn(R"({"MeshRenderer": {"materials": ["paint:red"]}})")->GetComponent<Renderer>();
  const Ref<Material> shared = first->SharedMaterial();
  // The first call gives the renderer its own copy, which SharedMaterial returns from then on; the
  // bundle's material keeps the 2 that it took from "base".
  first->OwnMaterial()->SetFloat("_TileSize", 5);
  EXPECT_EQ(first->OwnMaterial(), first->SharedMaterial());
  EXPECT_EQ(shared->GetFloat("_TileSize"), 2);

  const auto copy = Instantiate(first->Owner())->GetComponent<Renderer>();
  // With the original gone, the values below can come from nothing but the copy's own material.
  Destroy(Ref<SceneObject>(first->Owner()));
  Step();
  EXPECT_EQ(copy->SharedMaterial()->GetFloat("_TileSize"), 5);
  EXPECT_EQ(copy->SharedMaterial()->MainColor(), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace velkor
