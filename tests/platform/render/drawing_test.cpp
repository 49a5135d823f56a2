/*
 * Places a few shapes before a camera, draws them and compares the colour at a world position with
 * the expected one. Square, Halves and MakeWhiteBar give shapes of known size and plain colour, so
 * that most expected colours can be worked out by hand. Changes are made between two looks at the
 * same scene, which also shows that nothing stale is drawn. Other tests count draw calls, inspect
 * a draw list or read the log.
 */
#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader_files.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"
#include "tests/support/picture_fixture.h"

namespace velkor {
namespace {

class Effect : public Component, public ImageEffect {
 public:
  static void Describe(TypeBuilder<Effect>& type) { type.Base<Component>(); }

  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    apply(source, destination);
  }

  // Must be set before the camera draws, since calling an empty std::function throws.
  std::function<void(RenderTexture&, RenderTexture&)> apply;
};

/// A sprite whose first stop fails before the drawable hears of it.
class BalkingSprite : public SpriteRenderer {
 public:
  static void Describe(TypeBuilder<BalkingSprite>& type) { type.Base<SpriteRenderer>(); }

 protected:
  // Clears the flag before it throws, so the first stop skips the base class, which goes on
  // believing that it is enabled and drawn, and later stops go through.
  void OnDisable() override {
    if (std::exchange(balks, false)) throw Error("the sprite balks");
    SpriteRenderer::OnDisable();
  }

 private:
  bool balks = true;
};

class DrawingTest : public PictureTest {
 protected:
  template <class T>
  Ref<T> Add(Vector3 position = {}, float scale = 1) {
    const Ref<SceneObject> object = SceneObject::Create("Thing");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(kOne * scale);
    return object->AddComponent<T>();
  }

  /// 4 units across.
  Ref<MeshRenderer> Square(const char* shader, const char* color, Vector3 position = {}) {
    // The quad is 1 across, so a scale of 4 makes it reach from -2 to 2 around its position.
    const Ref<MeshRenderer> square = Add<MeshRenderer>(position, 4);
    square->mesh = Mesh::Find("Quad");
    square->SetMaterial(square->MakeMaterial(shader));
    square->OwnMaterial()->SetMainColor(Color::Parse(color));
    return square;
  }

  /// Two pixels side by side.
  static Ref<Texture> Halves(Color32 left, Color32 right) {
    const Ref<Texture> texture = KeepAsset(std::make_unique<Texture>(2, 1));
    texture->SetPixels({left, right});
    // Without blending between pixels the colour changes sharply in the middle, and a point in
    // either half shows that pixel's exact colour.
    texture->filter = TextureFilter::Nearest;
    return texture;
  }

  /// Two units wide and one high, all white.
  static void MakeWhiteBar(Sprite& sprite) {
    const Color32 white = Color32::From(kWhite);
    sprite.texture = Halves(white, white);
    sprite.rect = {0, 0, 2, 1};
    sprite.pixelsPerUnit = 1;
  }

  static constexpr Color32 kRed{255, 0, 0, 255};
  static constexpr Color32 kBlue{0, 0, 255, 255};
};

TEST_F(DrawingTest, TransparentThingsGoByOrderThenQueueThenDistance) {
  // Each change brings in a stronger rule. At first the nearer red is drawn last and covers blue;
  // a later queue puts blue on top in spite of the distance; a higher sorting order puts red back
  // in spite of the queue.
  const auto near = Square("Sprite", "#f00", {0, 0, -1});
  const auto far = Square("Sprite", "#00f");
  EXPECT_THAT(ColorAt(0, 0), Looks("#f00"));
  far->OwnMaterial()->SetQueue(3001);
  EXPECT_THAT(ColorAt(0, 0), Looks("#00f"));
  near->sortingOrder = 1;
  EXPECT_THAT(ColorAt(0, 0), Looks("#f00"));

  Square("Unlit", "#0f0", {0, 0, -2});
  EXPECT_THAT(ColorAt(0, 0), Looks("#0f0")) << "something solid hides them whatever their order";
}

TEST_F(DrawingTest, MirroredThingsShowAndBrokenOnesDoNot) {
  Transform& square = Square("Unlit", "#f00")->GetTransform();
  // A negative scale reverses the winding of the triangles, which must not make the front count as
  // a back.
  square.SetLocalScale({-4, 4, 1});
  EXPECT_THAT(ColorAt(0, 0), Looks("#f00"));
  square.SetEulerAngles({0, 180, 0});
  EXPECT_THAT(ColorAt(0, 0), Looks("#000")) << "its back";

  // Neither a scale of zero nor a position that is no finite number may leave any white in the
  // picture, or keep the blue square after them from being drawn.
  Square("Sprite", "#fff")->GetTransform().SetLocalScale({});
  for (const float bad : {std::nanf(""), kInfinity, -kInfinity}) {
    Square("Sprite", "#fff", {0, 0, bad});
  }
  Square("Sprite", "#00f");
  EXPECT_THAT(ColorAt(0, 0), Looks("#00f"));
}

TEST_F(DrawingTest, CamerasLayerTheirViewportsByDepth) {
  camera->background = Color::Parse("#00f");
  camera->layers = LayerMask::Only(0);
  Square("Unlit", "#0f0", {0, 0, -5});
  Square("Unlit", "#f00")->Owner().SetLayer(8);

  const Ref<Camera> inset = Add<Camera>();
  // Comes before the other settings, which then replace what was copied.
  inset->CopyFrom(*camera);
  inset->layers = LayerMask::Only(8);
  inset->viewport = {0.2f, 0.2f, 0.4f, 0.4f};
  // Keeps the colours of the first camera but forgets its depths. Otherwise the green square at z
  // -5 would hide the red one at z 0.
  inset->clear = ClearMode::Depth;
  inset->depth = 1;
  EXPECT_THAT(ColorAt(-1, -1), Looks("#f00"));
  EXPECT_THAT(ColorAt(1, 1), Looks("#0f0"));
  EXPECT_THAT(ColorAt(-2.5f, -2.5f), Looks("#00f"));
  // Now the inset draws first and the main camera paints over it.
  inset->depth = -1;
  EXPECT_THAT(ColorAt(-1, -1), Looks("#0f0"));
}

TEST_F(DrawingTest, ACameraShowsThingsWhereItSaysTheyAre) {
  camera->orthographic = false;
  camera->viewport = {0.1f, 0.3f, 0.8f, 0.5f};
  camera->GetTransform().SetEulerAngles({10, 15, 30});
  Square("Unlit", "#f00", {4, -2, 0})->GetTransform().SetLocalScale(kOne);
  EXPECT_THAT(ColorAt(4, -2), Looks("#f00"));

  const Vector3 point = camera->WorldToScreenPoint({4, -2, 0});
  EXPECT_LT(Distance(camera->ScreenToWorldPoint(point), {4, -2, 0}), 1e-3f);
  const Ray ray = camera->ScreenPointToRay(point.XY());
  // Goes along the ray to where z is 0, the plane of the square: origin.z + t * direction.z = 0
  // gives t = -origin.z / direction.z.
  EXPECT_LT(Distance(ray.PointAt(-ray.origin.z / ray.direction.z), {4, -2, 0}), 1e-3f);
}

TEST_F(DrawingTest, EqualNeighboursShareADrawCall) {
  // The twenty lit squares have a material apiece and half the sprites own a copy of theirs, yet
  // equal content is enough to share, which gives one call for the squares and one for the
  // sprites. The red square at x 100 adds none.
  Sprite sprite(std::make_unique<Texture>(8, 8));
  for (int i = 0; i < 20; ++i) {
    Square("Lit", "#fff", {i * 0.1f, 0, 1});
    const auto renderer = Add<SpriteRenderer>({i * 0.1f, 0, 0});
    renderer->sprite = sprite;
    if (i % 2) renderer->OwnMaterial();
  }
  Square("Lit", "#f00", {100, 0, 0});
  drawing.Capture();
  EXPECT_EQ(drawing.DrawCalls(), 2);
}

TEST_F(DrawingTest, ASpriteShowsEachNewColour) {
  Sprite sprite(std::make_unique<Texture>(2, 2, [](std::span<Color32> pixels) {
    std::ranges::fill(pixels, Color32{255, 255, 255, 255});
  }));
  sprite.pixelsPerUnit = 1;
  const auto renderer = Add<SpriteRenderer>();
  renderer->sprite = sprite;
  // Red comes twice with blue in between, so a colour remembered from an earlier look would show.
  for (const char* color : {"#fff", "#f00", "#00f", "#f00"}) {
    renderer->color = Color::Parse(color);
    EXPECT_THAT(ColorAt(0, 0), Looks(color));
  }
}

TEST_F(DrawingTest, ASpriteScaledOutOfTheRealsDrawsNothing) {
  Sprite sprite;
  MakeWhiteBar(sprite);
  const auto add = [&](const char* color) {
    const auto renderer = Add<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = Color::Parse(color);
    return renderer;
  };
  add("#00f");
  // Each keeps two axes with an area, so only its corners can tell that it is broken.
  const float nan = std::nanf("");
  // Take {1, 1, infinity}: width and height stay finite, but a corner at z 0 is multiplied to 0 *
  // infinity, which is NaN.
  for (const Vector3 scale :
       {Vector3{1, 1, kInfinity}, {1, 1, nan}, {nan, 1, 1}, {1, -kInfinity, 1}}) {
    const auto broken = add("#f00");
    broken->GetTransform().SetLocalScale(scale);
    EXPECT_THAT(ColorAt(0, 0), Looks("#00f")) << scale.x << " " << scale.y << " " << scale.z;
    // Takes this sprite out, so that a failure belongs to the scale named in its message.
    broken->SetEnabled(false);
  }
}

TEST_F(DrawingTest, ADrawableThatFailedToStopIsDrawnOnceAndNotAfterItGoes) {
  Sprite sprite;
  MakeWhiteBar(sprite);
  const auto renderer = Add<BalkingSprite>();
  renderer->sprite = sprite;
  renderer->color = {1, 1, 1, 0.5f};
  // Half transparent white on black gives about 0.5 when drawn once and 0.5 + 0.5 * 0.5 = 0.75
  // when drawn twice, far outside the tolerance used below.
  const float once = ColorAt(0, 0).r;
  EXPECT_GT(once, 0.3f);

  // The exception goes to the log and the sprite never leaves the drawables. Enabling it again
  // must then not enter it a second time.
  renderer->SetEnabled(false);
  EXPECT_EQ(log.Take(LogLevel::Exception, "the sprite balks"), 1);
  renderer->SetEnabled(true);
  EXPECT_NEAR(ColorAt(0, 0).r, once, 0.02f) << "drawn twice over";

  Destroy(renderer->Owner());
  Step();
  EXPECT_THAT(ColorAt(0, 0), Looks("#000"));
}

TEST_F(DrawingTest, ADrawListMovedFromIsEmptyAndFillsAgain) {
  const Rect square{0, 0, 1, 1};
  DrawList list;
  list.Begin(camera->GetView());
  list.AddRect({}, square, square, {}, Matrix());
  const DrawList moved = std::move(list);
  EXPECT_EQ(moved.Vertices().size(), 4u);
  EXPECT_TRUE(list.Vertices().empty() && list.Indices().empty());
  // Works without another Begin, and fills from index 0 again: four corners, and two triangles of
  // three indices.
  list.AddRect({}, square, square, {}, Matrix());
  EXPECT_EQ(list.Vertices().size(), 4u);
  EXPECT_EQ(list.Indices().size(), 6u);
}

TEST_F(DrawingTest, RefilledTexturesAndMeshesShow) {
  const auto square = Square("Sprite", "#fff");
  const Ref<Material> material = square->OwnMaterial();
  material->SetMainTexture(Halves(kRed, kBlue));
  EXPECT_THAT(ColorAt(-1, 0), Looks("#f00"));
  // The point at x -1 is a quarter of the way across, so the offset moves its sample from 0.25 to
  // 0.75, into the right pixel.
  material->SetOffset("_MainTex", {0.5f, 0});
  EXPECT_THAT(ColorAt(-1, 0), Looks("#00f"));
  // Changes a texture that has been drawn already. Half transparent green over black comes out as
  // #008000.
  material->MainTexture()->SetPixel(1, 0, {0, 1, 0, 0.5f});
  EXPECT_THAT(ColorAt(-1, 0), Looks("#008000"));

  Mesh mesh;
  square->mesh = mesh;
  // The same mesh is refilled in place, once to either side of the middle. The old triangle must
  // be gone, hence the look at the opposite side.
  for (const float side : {1.0f, -1.0f}) {
    mesh.SetVertices({{0, -1, 0}, {0, 1, 0}, {side, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    EXPECT_THAT(ColorAt(side, 0), Looks("#008000"));
    EXPECT_THAT(ColorAt(-side, 0), Looks("#000"));
  }
}

TEST_F(DrawingTest, TheLightAndExtraMaterialsColourAModel) {
  const auto model = Square("Lit", "#f00");
  // Facing the light, red gets 0.6 plus the ambient 0.2, so 0.8 * 255 = 204, or #c00. With the
  // light turned away the ambient part is left, 51 or #300.
  const auto sun = Spawn(R"({"Light": {"intensity": 0.6, "ambient": "#333"}})");
  EXPECT_THAT(ColorAt(0, 0), Looks("#c00"));
  sun->GetTransform().SetEulerAngles({0, 180, 0});
  EXPECT_THAT(ColorAt(0, 0), Looks("#300"));

  model->OwnMaterial()->SetColor("_EmissionColor", Color::Parse("#080"));
  EXPECT_THAT(ColorAt(0, 0), Looks("#300"));
  // The emission colour has no effect until its keyword is on; then it is added to the lit red.
  model->OwnMaterial()->EnableKeyword("_EMISSION");
  EXPECT_THAT(ColorAt(0, 0), Looks("#380"));

  // A material beyond the first draws the model once more on top, so with alpha 0 the picture
  // stays as it was. At alpha 1 the blue covers it, lit by the ambient part alone.
  const Ref<Material> wash =
      model->materials.emplace_back(model->MakeMaterial("Transparent/DiffuseS"));
  wash->SetMainColor({0, 0, 1, 0});
  EXPECT_THAT(ColorAt(0, 0), Looks("#380"));
  wash->SetMainColor({0, 0, 1, 1});
  EXPECT_THAT(ColorAt(0, 0), Looks("#003"));

  const Ref<Material> ghost = model->materials.back() = model->MakeMaterial("Custom/GhostShader");
  // The model beneath is #380 and has no blue, so this channel measures the ghost alone. The check
  // that it exceeds 0.2 keeps a ghost that draws nothing from passing as a third of nothing.
  const float bright = ColorAt(0, 0).b;
  ghost->SetFloat("_Brightness", 1);
  EXPECT_NEAR(ColorAt(0, 0).b, bright / 3, 0.01f);
  EXPECT_GT(bright, 0.2f);
}

TEST_F(DrawingTest, EveryStandardShaderCompiles) {
  for (const std::string_view code : StandardShaderCode()) {
    Shader shader;
    shader.SetCode(code);
    EXPECT_TRUE(shader.IsSupported()) << shader.name;
  }
}

TEST_F(DrawingTest, EachPlainShaderPutsRedOnBlueInItsOwnWay) {
  camera->background = Color::Parse("#00f");
  const Ref<Material> material = Square("Sprite", "#ff000080")->OwnMaterial();
  // With red at half strength over blue, Sprite leaves half of both, while Additive keeps all of
  // the blue and adds the red. Grey turns red into 0.299 * 255 = 76, half of which is 38 or 26 in
  // hex, and the remaining half of the blue lifts the last channel to a6. GreyLit lets no blue
  // through.
  for (const auto& [shader, expected] : {std::pair("Sprite", "#800080"),
                                         {"Skeleton", "#800080"},
                                         {"Additive", "#8000ff"},
                                         {"Grey", "#2626a6"},
                                         {"GreyLit", "#171717"}}) {
    material->SetShader(Shader::Find(shader));
    EXPECT_THAT(ColorAt(0, 0), Looks(expected)) << shader;
  }
}

TEST_F(DrawingTest, AProjectorThrowsItsTextureOnMeshesWithinItsBox) {
  Square("Unlit", "#fff");
  const auto slide = Material::Create("Projected");
  slide->SetMainTexture(Halves(kRed, kBlue));
  // A size of 1 reaches 1 to either side, so the box covers x 1 to 3: red falls on 1 to 2 and blue
  // on 2 to 3. The square ends at x 2, which leaves nothing for the blue to show on.
  const auto projector = Add<Projector>({2, 0, -1});
  projector->material = slide.get();
  projector->size = 1;
  EXPECT_THAT(ColorAt(0.5f, 0), Looks("#fff"));
  EXPECT_THAT(ColorAt(1.5f, 0), Looks("#f00"));
  EXPECT_THAT(ColorAt(2.5f, 0), Looks("#000")) << "there is nothing to fall on";
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsOneLogLine) {
  const auto bundle =
      AddBundle("fx", {{"bad.glsl", "nonsense"}, {"bad.material", R"({"shader": "bad"})"}});
  Square("Sprite", "#f00")->SetMaterial(bundle->Load<Material>("bad"));
  EXPECT_THAT(ColorAt(0, 0), Looks("#000"));
  EXPECT_FALSE(Shader::Find("bad")->IsSupported());
  // One line, although the shader was both drawn with and asked about.
  EXPECT_EQ(log.Take(LogLevel::Error, "the shader \"bad\" cannot be used"), 1);
}

TEST_F(DrawingTest, WaterDriftsAtItsWaveSpeed) {
  const Ref<Material> water = Square("Water", "#fff")->OwnMaterial();
  water->SetMainTexture(Halves(kRed, kBlue));
  water->SetVector("_WaveSpeed", {1, 0, 0, 0});
  EXPECT_THAT(ColorAt(0.5f, 0), Looks("#f00"));
  // In one second at speed 1 the pattern moves one unit to the right, so the red from x 0.5 is
  // found at 1.5.
  StepSeconds(1);
  EXPECT_THAT(ColorAt(0.5f, 0), Looks("#00f"));
  EXPECT_THAT(ColorAt(1.5f, 0), Looks("#f00"));
}

TEST_F(DrawingTest, TheFogOverlayBlendsFromOneStateToTheNext) {
  camera->background = kWhite;
  const Ref<Material> fog = Square("FogOverlay", "#fff")->OwnMaterial();
  fog->SetMainTexture(Halves({255, 255, 0, 255}, {0, 0, 255, 0}));
  fog->SetColor("_Unexplored", kBlack);
  fog->SetColor("_Explored", Color::Parse("#00f"));
  // White is the background showing through clear fog. As the factor goes from 0 to 1, the left
  // pixel goes from clear to explored and the right one from unexplored to clear.
  EXPECT_THAT(ColorAt(-1, 0), Looks("#fff"));
  EXPECT_THAT(ColorAt(1, 0), Looks("#000"));
  fog->SetFloat("_BlendFactor", 1);
  EXPECT_THAT(ColorAt(-1, 0), Looks("#00f"));
  EXPECT_THAT(ColorAt(1, 0), Looks("#fff"));
}

TEST_F(DrawingTest, FogIsPaintedInUnseenFramesAndProjected) {
  Square("Unlit", "#f00")->GetTransform().SetLocalScale(kOne * 10);
  RenderTexture fog(64, 64);
  fog.Clear(kBlack);
  const auto brush = Material::Create("Quenlobe/FogOfWar/FogOfWar");
  // Runs whenever the camera is about to draw, also in the plain steps below whose picture nobody
  // looks at.
  camera->willRender.Subscribe([&] { fog.Blit(nullptr, brush.get()); });
  for (const float u : {0.2f, 0.8f}) {
    // The projection covers -5 to 5, so a centre of {0.2, 0.7} is the world point {-3, 2}, and 0.8
    // gives x 3. Both are clear afterwards, so a later pass adds to the texture and does not
    // replace it.
    brush->SetVector("_ViewCenter", {u, 0.7f, 0.2f, 0.05f});
    Step();
  }

  const auto cast = Material::Create("Quenlobe/FogOfWar/FogOfWarCast");
  cast->SetTexture("_FogOfWarTex", fog);
  cast->SetMatrix("_MatCastViewProj", Matrix::Orthographic(-5, 5, -5, 5, -1, 1));
  const auto projector = Add<Projector>({0, 0, -1});
  projector->material = cast.get();
  EXPECT_THAT(ColorAt(-3, 2), Looks("#f00"));
  EXPECT_THAT(ColorAt(3, 2), Looks("#f00"));
  EXPECT_THAT(ColorAt(3, -2), Looks("#000"));
  // The square is on layer 0, so the projector now passes it by.
  projector->layers = LayerMask::Only(8);
  EXPECT_THAT(ColorAt(3, -2), Looks("#f00"));
}

TEST_F(DrawingTest, ImageEffectsGreyAndOutlineThePicture) {
  Square("Sprite", "#f00");
  const auto grey = Material::Create("GreyCamera");
  grey->SetFloat("_ColorScale", 0.5f);
  const Ref<Effect> effect = camera->Owner().AddComponent<Effect>();
  effect->apply = [&](RenderTexture& from, RenderTexture& to) { to.Blit(from, grey.get()); };
  // Red weighs 0.299 in the grey, and 0.299 * 0.5 * 255 is about 38, or 26 in hex.
  EXPECT_THAT(ColorAt(0, 0), Looks("#262626"));
  effect->SetEnabled(false);
  EXPECT_THAT(ColorAt(0, 0), Looks("#f00"));

  const Ref<Camera> second = Add<Camera>();
  // Off, so that it draws when the effect calls Render and not as a camera of the frame.
  second->SetEnabled(false);
  second->CopyFrom(*camera);
  const auto outline = Material::Create("Outline");
  outline->SetMainColor(Color::Parse("#0f0"));
  effect->SetEnabled(true);
  effect->apply = [&](RenderTexture& from, RenderTexture& to) {
    // Draws the shapes alone into a borrowed texture, from which the outline shader finds their
    // edges; the finished scene goes in beside it as _SceneTex.
    const auto shapes = RenderTexture::Borrow(from.Width(), from.Height());
    second->target = shapes.get();
    second->Render(Shader::Find("Occupied"));
    outline->SetTexture("_SceneTex", from);
    to.Blit(shapes.get(), outline.get());
  };
  // The square ends at x 2: inside it the scene is unchanged, just outside lies the outline, and
  // further out nothing.
  EXPECT_THAT(ColorAt(1.8f, 0), Looks("#f00"));
  EXPECT_THAT(ColorAt(2.2f, 0), Looks("#0f0"));
  EXPECT_THAT(ColorAt(2.7f, 0), Looks("#000"));
}

TEST_F(DrawingTest, ALineKeepsItsWidthRoundACorner) {
  // The repeated point makes a piece of no length and so of no direction, which must not spoil the
  // joint. The line reaches 0.5 to either side, and {0.35, -0.35} lies in the outer corner, which
  // neither straight piece covers by itself.
  Spawn(R"({"LineRenderer": {"points": [[-3, 0, 0], [0, 0, 0], [0, 0, 0], [0, 3, 0]],
                             "startWidth": 1, "endWidth": 1}})");
  EXPECT_THAT(ColorAt(-2, 0.35f), Looks("#fff"));
  EXPECT_THAT(ColorAt(0.35f, -0.35f), Looks("#fff"));
  EXPECT_THAT(ColorAt(-1, 1), Looks("#000"));
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBonesAndSoDoesItsCopy) {
  AddBundle("gun", {{"gun.obj",
                     "v 0 0 0\nv 0 1 0\nv 1 0 0\nv 0 2 0\nv 0 3 0\nv 1 2 0\n"
                     "g base\nf 1 2 3\ng barrel\nf 4 5 6\n"}});
  const auto gun = Spawn(R"({
    "SkinnedMeshRenderer": {"mesh": "gun:gun", "materials": ["standard:Unlit"], "bones": [".", "Barrel"]},
    "children": [{"name": "Barrel", "Transform": {"localPosition": [0, 2, 0]}}]})");
  // The file has x from 0 to 1, but the loaded mesh shows it mirrored, from 0 to -1.
  EXPECT_THAT(ColorAt(-0.3f, 2.3f), Looks("#fff"));

  // Moved before copying, so the copy has to take over the rest pose too. If it took the present
  // pose for the rest pose, its barrel would show at x -0.3 again.
  gun->GetTransform().Find("Barrel")->Translate({3, 0, 0});
  Instantiate(*gun);
  gun->SetActive(false);
  EXPECT_THAT(ColorAt(-0.3f, 2.3f), Looks("#000"));
  EXPECT_THAT(ColorAt(2.7f, 2.3f), Looks("#fff"));
  EXPECT_THAT(ColorAt(-0.3f, 0.3f), Looks("#fff"));
}

TEST_F(DrawingTest, ParticlesFlyFadeAndEndAtTheSimulationSpeed) {
  const auto sparks = Spawn(R"({"ParticleSystem": {
    "loops": false, "duration": 0.1, "rate": 0, "burst": 3, "lifetime": 2, "speed": 2,
    "simulationSpeed": 2, "colors": ["#f00", "#00f"]}})")
                          ->GetComponent<ParticleSystem>();
  // 26 steps of 0.02 seconds at double speed are about 1 of the 2 seconds of life. The sparks are
  // then about 2 units up and halfway from red to blue.
  Step(26);
  EXPECT_EQ(sparks->Count(), 3);
  EXPECT_THAT(ColorAt(0.4f, 2.4f), Looks("#800080"));

  Mesh sliver;
  sliver.SetVertices({{2, -1, 0}, {2, 1, 0}, {4, 0, 0}});
  sliver.SetTriangles({0, 1, 2});
  sparks->mesh = sliver;
  // The mesh starts 2 to the right of its origin, so this point is coloured only if the sparks
  // draw the mesh in place of their usual shape.
  EXPECT_THAT(ColorAt(3, 2), Looks("#800080"));

  // Brings the simulated time to 52 * 0.02 * 2 = 2.08 seconds, past the end of the last spark.
  Step(26);
  EXPECT_FALSE(sparks->IsPlaying());
}

}  // namespace
}  // namespace velkor
