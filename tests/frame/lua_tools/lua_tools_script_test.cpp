// The operations as scripts call them.

#include "frame/lua_tools/lua_tools.h"
#include "platform/assets/archive.h"
#include "platform/canvas/graphic.h"
#include "platform/core/file.h"
#include "platform/gesture/gestures.h"
#include "platform/host/movie.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture.h"
#include "platform/scene/device.h"
#include "tests/support/player_input.h"
#include "tests/support/widget_fixture.h"

namespace velkor {
namespace {

// Two builtin materials share this text, so the tests tell them apart by name and not by shader.
constexpr char kGrey[] = R"({"shader": "Grey"})";
constexpr char kAtlas[] = R"({"type": "SkeletonAtlas", "regions": {"cloth": "cloth"}})";

/// A skeleton with the fifteen dress slots, each with the attachments "_0" to "_4" and "_b".
std::string DollJson() {
  std::string slots;
  std::string skin;
  for (const std::string part : {"Phiz", "Hairstyle", "Coat", "Pants", "arms"}) {
    // Each of the five parts has a main slot and two numbered ones, such as Coat, Coat1 and Coat2.
    for (const std::string& slot : {part, part + '1', part + '2'}) {
      // The slots and the skin grow together, so one comma rule serves both: none before the first
      // entry.
      const std::string comma = slots.empty() ? "" : ",";
      slots += comma + '"' + slot + R"(": {"bone": "root"})";
      skin += comma + '"' + slot + "\": {";
      for (const char code : {'0', '1', '2', '3', '4', 'b'}) {
        // The attachment "b" is the last of its slot, so it closes the brace where the others put
        // a comma.
        skin += '"' + slot + '_' + code + R"(": {"region": "cloth"})" + (code == 'b' ? '}' : ',');
      }
    }
  }
  return R"({"type": "SkeletonData", "atlases": ["doll_Atlas"], "bones": {"root": {}},
    "animations": {"idle": {"duration": 0.1}, "bow": "idle"}, "slots": {)" +
         slots + R"(}, "skins": {"red": {}, "default": {)" + skin + "}}}";
}

// Gives each test a canvas, a bundle "kit" with one template for each kind of object, and a
// running script host with two helpers. The script code does most of the checking through assert;
// C++ steps the frames between chunks, so what a later chunk needs is kept in globals.
class LuaToolsScriptTest : public WidgetTest {
 protected:
  LuaToolsScriptTest() {
    // The types are registered before StartLua below, whose first chunk already uses the scene.
    RegisterLuaToolsTypes(types);
    canvas->name = "Canvas";
    // The grey materials are not in the kit: they lie in the builtin archive in the streaming
    // folder, which therefore has to be written before a test greys anything.
    WriteFile(World::Get<Device>().streamingFolder + "/builtin",
              Archive::Pack("builtin", {{"Shader/Hidden_ImageGray.material", kGrey},
                                        {"Material/TextGray.material", kGrey}}));
    // The yard's controller has a short state that leads to "rest" and carries two hooks, and Fire
    // has an inactive child, so that a walk over the tree can be seen to reach it.
    Install("kit", {{"cloth.png", Texture(4, 4).EncodePng()},
                    {"doll_Atlas.asset", kAtlas},
                    {"doll.asset", DollJson()},
                    {"Doll.json", R"({"SkeletonAnimation": {"skeletonData": "doll"}})"},
                    {"Portrait.json",
                     R"({"RectTransform": {}, "SkeletonGraphic": {"skeletonData": "doll"}})"},
                    {"Coin.json", R"({"RectTransform": {}, "Image": {}, "ImageClip": {}})"},
                    {"Label.json", R"({"RectTransform": {}, "InlineText": {}, "LayoutElement":
                                       {"preferredWidth": 0, "preferredHeight": 0}})"},
                    {"Rock.json", R"({"MeshRenderer": {}, "ParticleSystem": {}})"},
                    {"Fire.json", R"({"RectTransform": {}, "Image": {}, "Button": {}, "children": [
                       {"name": "Label", "RectTransform": {}, "Text": {}},
                       {"name": "Spark", "active": false, "RectTransform": {}, "Image": {}}]})"},
                    {"Yard.json", R"({"Animator": {"controller": "yard"}})"},
                    {"yard.controller", R"({"parameters": {"state": 0}, "states": {
                       "rest": {"length": 1},
                       "build": {"length": 0.1, "transitions": [{"to": "rest", "atEnd": true}],
                                 "hooks": [{"type": "BuildShipAnimatorBeHaviour"},
                                           {"type": "AnimatorCompleteDisenabled"}]}}})"},
                    {"paint.material", R"({"shader": "Unlit"})"},
                    {"Pub.scene", R"({"children": [{"name": "Landlord"}]})"}});
    // The script's load replaces Lua's own function of that name and puts a kit object under the
    // canvas. The helper near allows for rounding in rotations and positions.
    StartLua(R"(
      root = SceneObject.Find("Canvas").transform
      function load(name) return LuaTools.LoadUI("kit", name, root) end
      function near(a, b) return math.abs(a - b) < 0.01 end)");
  }
};

TEST_F(LuaToolsScriptTest, SkeletonsAreDressed) {
  // Digit n of the code picks the variant of part n: "01234" gives Phiz_0, Hairstyle_1 and so on
  // up to arms_4. Lua counts from 1, hence the code - 1. The world skeleton dresses the numbered
  // slots as well, while the graphic version sets the main slot and leaves Phiz1 bare.
  RunLua(R"(
    local doll, portrait = load("Doll"), load("Portrait")
    local world, graphic = doll:GetComponent(SkeletonAnimation), portrait:GetComponent(SkeletonGraphic)
    LuaTools.SkeletonChangeDress(world, "01234")
    for code, part in ipairs({"Phiz", "Hairstyle", "Coat", "Pants", "arms"}) do
      for _, slot in ipairs({part, part .. 1, part .. 2}) do
        assert(world:ShownAttachment(slot) == slot .. "_" .. code - 1, slot)
      end
    end
    LuaTools.SkeletonChangeDressHuty(world)
    assert(world:ShownAttachment("Pants2") == "Pants2_b")

    LuaTools.SpineGraphicChangeDress(graphic, "43210")
    assert(graphic:ShownAttachment("Phiz") == "Phiz_4" and graphic:ShownAttachment("Phiz1") == "")
    LuaTools.SpineSetSkin(graphic, "Coat", "Coat_b")
    assert(graphic:ShownAttachment("Coat") == "Coat_b")
    LuaTools.SetSpineGraphicMaterial(graphic, "kit", "paint")
    assert(graphic.material.name == "paint")

    LuaTools.SetSpineSkin(doll, "red")
    LuaTools.SetSpineSkin(portrait, "red")
    assert(world:CurrentSkin() == "red" and graphic:CurrentSkin() == "red"))");
}

TEST_F(LuaToolsScriptTest, SkeletonsPlayQueueAndReport) {
  // The InChild call and the emptying are given the canvas root and must find the doll below it. A
  // nil callback is accepted and must not disturb the real one added after it.
  RunLua(R"(
    local doll = load("Doll")
    local world, graphic = doll:GetComponent(SkeletonAnimation), load("Portrait"):GetComponent(SkeletonGraphic)
    assert(table.concat(LuaTools.FindSkeletonAnimationName(world.skeletonData), " ") == "idle bow")
    LuaTools.SkeletonPlay(doll, "bow", false)
    assert(world:CurrentAnimation(0) == "bow")
    LuaTools.SkeletonInChildPlay(root.sceneObject, "idle", true)
    assert(world:CurrentAnimation(0) == "idle")
    LuaTools.SetEmptyAnimation(root.sceneObject)
    assert(world:CurrentAnimation(0) == "")

    heard = ""
    LuaTools.AddAnimationStateComplete(graphic, nil)
    LuaTools.AddAnimationStateComplete(graphic, function(entry) heard = heard .. entry.name end)
    LuaTools.SpineGraphicSetAnimation(graphic, 0, "bow", false)
    LuaTools.SpineGraphicAddAnimation(graphic, 0, "idle", false, 1))");
  // Bow takes its 0.1 seconds from idle, so it is complete by 0.9. Idle was queued with a delay of
  // 1 and ends near 1.1, so it is reported after the second wait.
  StepSeconds(0.9);
  EXPECT_EQ(RunLua("return heard").As<std::string>(), "bow");
  StepSeconds(0.3);
  EXPECT_EQ(RunLua("return heard").As<std::string>(), "bowidle");
}

TEST_F(LuaToolsScriptTest, InterfaceTweensArriveWithOrWithoutACallback) {
  // The calls with nil at the end, two of them with a time of 0, check that a missing callback is
  // no error. The chunk sets globals because the results are read in a second chunk.
  RunLua(R"(
    coin, label = load("Coin"), load("Label")
    LuaTools.TweenImageFillAmount(coin:GetComponent(Image), 0.25, 0.1)
    LuaTools.TweenSize(coin.transform, Vector2(30, 40), 0.1)
    LuaTools.TweenAnchorPos(coin.transform, Vector3(5, 6, 0), 0.1)
    LuaTools.TweenRotateWithDelay(coin, Vector3(0, 0, 90), 0.1, 0.1, function() turned = true end)
    LuaTools.TweenLayout(label, 20, 10, 200)
    LuaTools.TweenMove(label, Vector3(1, 2, 0), 0.1)
    LuaTools.TweenRotateWithDelay(label, Vector3(0, 0, 90), 0, 0, nil)
    LuaTools.TweenInt(0, 1, 0.1, nil)
    LuaTools.DelayCall(0, nil))");
  // The longest tween waits 0.1 seconds and then turns for 0.1, so 0.3 is enough for everything to
  // arrive.
  StepSeconds(0.3);
  RunLua(R"(
    assert(coin:GetComponent(Image).fillAmount == 0.25)
    assert(coin.transform.sizeDelta == Vector2(30, 40))
    assert(coin.transform.anchoredPosition == Vector2(5, 6))
    assert(turned and near(coin.transform.eulerAngles.z, 90))
    assert(label:GetComponent(LayoutElement).preferredWidth == 20)
    assert(near(label.transform.position.y, 2)))");
}

TEST_F(LuaToolsScriptTest, DroppedItemsScatterThenFlyFromWhereTheyLanded) {
  RunLua(R"(LuaTools.DropItemWorld("kit", "Coin", root, {500, 100, 0}, {500, 9000, 0}, 0.5, 9))");
  // The scatter lasts 0.5 seconds, so just before its end the coins are almost at rest, 30 above
  // the start at 100 and up to 100 to either side.
  StepSeconds(0.48);
  ASSERT_EQ(canvas->GetTransform().ChildCount(), 5);
  for (const Ref<Transform> coin : canvas->GetTransform().Children()) {
    EXPECT_NEAR(coin->Position().y, 130, 1.5);
    EXPECT_NEAR(coin->Position().x, 500, 100);
  }
  const Transform& first = *canvas->GetTransform().Children().front();
  const float landedAt = first.Position().x;
  StepSeconds(0.3);
  EXPECT_GT(first.Position().y, 135);
  // The flight heads for x = 500. A coin that set out from the drop point and not from its landing
  // place would be off by the whole distance; early in the flight it may have lost at most a
  // quarter of it.
  EXPECT_NEAR(first.Position().x, landedAt, std::abs(landedAt - 500) / 4);
  StepSeconds(9);
  // The coins remove themselves on arrival, so the canvas ends up empty.
  EXPECT_EQ(canvas->GetTransform().ChildCount(), 0);
}

TEST_F(LuaToolsScriptTest, AnimatorsAreDrivenAndTheirHooksRun) {
  RunLua(R"(
    yard = load("Yard")
    animator = yard:GetComponent(Animator)
    LuaTools.AnimatorSetInteger(yard, "state", 1)
    assert(LuaTools.AnimatorGetInteger(yard, "state") == 1)
    LuaTools.AnimatorPlay(yard, "build"))");
  Step();
  // The script had set "state" to 1, so the 2 comes from the hook on "build". The other hook must
  // wait: the animator is still enabled while the state plays.
  RunLua(R"(assert(LuaTools.AnimatorGetInteger(yard, "state") == 2 and animator.enabled))");
  // Build lasts 0.1 seconds and passes to "rest", and by then the second hook has switched the
  // animator off. Playing a state by layer must still work on it.
  StepSeconds(0.2);
  RunLua(R"(
    assert(animator:CurrentState() == "rest" and not animator.enabled)
    LuaTools.AnimatorPlayWithLayer(yard, "build", 0)
    assert(animator:CurrentState() == "build"))");
}

TEST_F(LuaToolsScriptTest, AButtonGreysItsWholeTreeAndComesBack) {
  // The names come in tree order: the button's image, the label's text, then the inactive Spark,
  // which is listed because of the true argument. Images and texts get different grey materials,
  // and enabling takes the material away again. The last call greys just the subtree it is given,
  // so the images around the label stay plain.
  RunLua(R"(
    local fire = load("Fire")
    local button = fire:GetComponent(Button)
    local function looks()
      local names = {}
      for _, graphic in ipairs(fire:GetComponentsInChildren(Graphic, true)) do
        names[#names + 1] = graphic.material and graphic.material.name or "plain"
      end
      return table.concat(names, " ")
    end
    LuaTools.ButtonEnabled(button, false)
    assert(not button.interactable)
    assert(looks() == "Hidden_ImageGray TextGray Hidden_ImageGray", looks())
    LuaTools.GameObjectEnabled(fire, true)
    assert(looks() == "plain plain plain", looks())
    LuaTools.RecursionObj(fire.transform:Find("Label").sceneObject, false)
    assert(looks() == "plain TextGray plain", looks()))");
}

TEST_F(LuaToolsScriptTest, MaterialsAndParticlesChange) {
  // The shader is changed on the renderer's shared material, whereas SetMaterial exchanges the
  // material itself.
  RunLua(R"(
    local rock = load("Rock")
    local renderer = rock:GetComponent(MeshRenderer)
    LuaTools.SetMaterialShader(rock, "Custom/GhostShader")
    assert(renderer.sharedMaterial.shader == Shader.Find("Custom/GhostShader"))
    LuaTools.SetMaterial(rock, "kit", "paint")
    assert(renderer.sharedMaterial.name == "paint")
    LuaTools.SetMaterial(rock, "kit", "")
    assert(renderer.sharedMaterial == nil)
    LuaTools.ChangeParticleSpeed(rock, 3))");
  EXPECT_EQ(canvas->GetComponentInChildren<ParticleSystem>()->simulationSpeed, 3);
}

TEST_F(LuaToolsScriptTest, ARichTextIsSetAndMeasuredWithinOneFrame) {
  // No frame is stepped in this test, so the width can be right only because RefreshTextNow builds
  // the text at once. The space is stored as a no-break one, so the comparison must be made with
  // that character. GetStrWidth measures a string other than the one shown.
  RunLua(R"(
    local label = load("Label")
    label.transform.sizeDelta = Vector2(200, 50)
    local text = label:GetComponent(InlineText)
    LuaTools.SetMeshProText(label, "a b")
    LuaTools.RefreshTextNow(label)
    assert(text.text == "a" .. InlineText.no_breaking_space .. "b")
    assert(text.preferredWidth > 0 and text:GetStrWidth("a b c") > text.preferredWidth)
    assert(InlineText.safeMode and text.Manager))");
  // Two visible letters at four corners each make at least 8 vertices.
  EXPECT_GE(canvas->GetComponentInChildren<Graphic>()->Geometry().VertexCount(), 8);
}

TEST_F(LuaToolsScriptTest, ThePointerIsFoundOnTheScreenAndInARectangle) {
  player::Move(kCentre + Vector2{30, 40});
  // The pointer is 30, 40 from the centre. Less the coin's offset of 10, 0 and divided by its
  // scale of 2 that gives 10, 20. Turned by 90 degrees about y the rectangle is seen edge on and
  // has no such point, so callers get 99999, 99999 and must test for it.
  RunLua(R"(
    local coin = load("Coin").transform
    coin.anchoredPosition, coin.localScale = Vector2(10, 0), Vector3(2, 2, 2)
    assert(LuaTools.GetMousePosition() == Vector2(670, 400))
    assert(LuaTools.MousePositionToLocalPoint(coin) == Vector2(10, 20))
    coin.localEulerAngles = Vector3(0, 90, 0)
    assert(LuaTools.MousePositionToLocalPoint(coin) == Vector2(99999, 99999))
    LuaTools.EasyTouchEnable(false))");
  EXPECT_FALSE(Gestures::Get().enabled);
}

TEST_F(LuaToolsScriptTest, TheSpaceCameraIsTheFirstOneInTheSpace) {
  // There is no space yet, and the answer is nil and not an error.
  RunLua("assert(LuaTools.GetSpaceCamera() == nil)");
  // The search goes depth first past Deck, which has no camera, and takes Eye because it precedes
  // its sibling Spare.
  Spawn(R"({"children": [{"name": "Deck"}, {"name": "Rig", "children": [
    {"name": "Eye", "Camera": {}}, {"name": "Spare", "Camera": {}}]}]})")
      ->name = "Space3D";
  RunLua(R"(assert(LuaTools.GetSpaceCamera().name == "Eye"))");
}

TEST_F(LuaToolsScriptTest, ASceneReplacesTheOpenOne) {
  // Loading the coin first brings in the kit bundle, which also holds the scene. The canvas goes
  // with the old scene, so its reference turns empty after the step.
  RunLua(R"(load("Coin"); LuaTools.LoadScene("Pub"))");
  Step();
  EXPECT_FALSE(canvas);
  EXPECT_TRUE(SceneObject::Find("Landlord"));
}

TEST_F(LuaToolsScriptTest, ATouchEndsAMovie) {
  // The folder is changed after the fixture has written its builtin archive to the old one, so
  // this test can play a real file but must not need the grey materials.
  World::Get<Device>().streamingFolder = VELKOR_MOVIE_FOLDER;
  RunLua(R"(LuaTools.PlayFullScreenMovie("two_colours.mp4"))");
  Step();
  EXPECT_TRUE(Movie::IsPlaying());
  player::Tap(kCentre);
  EXPECT_FALSE(Movie::IsPlaying());
}

}  // namespace

}  // namespace velkor
