#include <cstdlib>

#include "frame/boot/build_info_text.h"
#include "frame/boot/game_config.h"
#include "frame/lua_tools/lua_tools.h"
#include "frame/utils/localization.h"
#include "net/http_component.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/player_input.h"
#include "tests/support/widget_fixture.h"

namespace velkor {
namespace {

class LuaToolsTest : public WidgetTest {
 protected:
  LuaToolsTest() { RegisterLuaToolsTypes(types); }
  ~LuaToolsTest() override {
    unsetenv("TZ");
    tzset();
  }
};

TEST_F(LuaToolsTest, TimesAreLocalAtTheirOwnDate) {
  const std::tuple<const char*, const char*, int64_t> cases[] = {
      {"CST-8", "1970-01-01 08:00:01.5", 1500},
      {"CST-8", "1970/1/1", -28'800'000},
      {"CST-8", "1/2/1970 12:00 AM Z", 86'400'000},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2020-07-01T02:00:00", 1'593'561'600'000}};
  for (const auto& [zone, text, expected] : cases) {
    setenv("TZ", zone, 1);
    tzset();
    EXPECT_EQ(LuaTools::ToUnixTime(text), expected) << text;
  }
  for (const char* bad : {"", "noon", "2021-02-29", "2021-01-01 24:00"}) {
    EXPECT_THAT([&] { LuaTools::ToUnixTime(bad); }, Fails("not a date"));
  }
}

TEST_F(LuaToolsTest, AMissingLanguageKeepsItsCodeWithTheDefaultText) {
  Install("Lang", {{"en.txt", "sail=Sail"}});
  World::Get<BuildInfoText>().text = "languages=en,cn\nRevision=12";
  GameConfig::Init();
  GameConfig::SetAssetversion("345");
  LuaTools::InitLang("fr");
  EXPECT_EQ(Localization::language(), "fr");
  EXPECT_EQ(Localization::Get("sail"), "Sail");
  EXPECT_EQ(LuaTools::GetVersion(), "12:345");
}

TEST_F(LuaToolsTest, ANumberIsCountedInEveryRunOfDigitsOrElseTyped) {
  for (const auto& [before, after] : {std::pair{"Gold 120 / 300", "Gold 7 / 7"}, {"none", "7"}}) {
    const auto text = Add<Text>(R"({"RectTransform": {}, "Text": {}})");
    text->SetText(before);
    LuaTools::TweenTextNumber(*text, 7, 0.1f);
    StepSeconds(0.2);
    EXPECT_EQ(text->GetText(), after);
  }
}

TEST_F(LuaToolsTest, TweensArriveCallBackAndCleanUp) {
  Spawn(R"({"RectTransform": {}, "CanvasGroup": {}, "MeshRenderer": {}})")->name = "Box";
  StartLua(R"(
    box, heard = SceneObject.Find("Box"), {}
    LuaTools.TweenMove2(box, {100, 0, 0}, 1, function() heard.moved = true end)
    LuaTools.TweenRotate(box, {0, 0, 540}, 1, 1)
    LuaTools.TweenScale(box.transform, {2, 2, 2}, 0.2, 0.6)
    LuaTools.CanvasGroupTweenDOFade(box, 0, 0.2)
    LuaTools.MaterDOFadeYoyo(box, "_Color", 0, 0.5)
    LuaTools.TweenInt(3, 9, 1, function(value) heard.count = value end))");
  const Ref<SceneObject> box = SceneObject::Find("Box");
  const Ref<Material> material = box->GetComponent<MeshRenderer>()->SharedMaterial();
  StepSeconds(0.5);
  EXPECT_NEAR(box->GetTransform().Position().x, 50, 0.01);
  EXPECT_NEAR(box->GetTransform().EulerAngles().z, 270, 0.01);
  EXPECT_EQ(box->GetTransform().LocalScale(), kOne);
  EXPECT_NEAR(material->MainColor().a, 0, 0.01);
  StepSeconds(0.6);
  EXPECT_EQ(box->GetTransform().LocalScale(), kOne * 2);
  EXPECT_EQ(material->MainColor().a, 1);
  EXPECT_TRUE(RunLua("return heard.moved and heard.count == 9").As<bool>());

  RunLua("LuaTools.TweenLocalMove(box, {0, 0, 0}, 0, true)");
  Step();
  EXPECT_FALSE(box);
}

TEST_F(LuaToolsTest, ALoadedPanelFillsItsRootAndALayerSkipsIt) {
  Install("panels", {{"Log.json", R"({"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                        "anchoredPosition": [5, 5]}})"}});
  Ref<SceneObject> panel;
  LuaTools::LoadUIAsync("panels", "Log", canvas->GetTransform(), [&](auto made) { panel = made; });
  ASSERT_TRUE(StepUntil([&] { return bool(panel); }));
  EXPECT_EQ(panel->GetRectTransform().OffsetMin(), Vector2());
  EXPECT_EQ(panel->GetRectTransform().OffsetMax(), Vector2());

  LuaTools::ChangeLayer(canvas->GetTransform(), 7);
  EXPECT_EQ(panel->Layer(), 7);
  EXPECT_NE(canvas->Layer(), 7);
}

TEST_F(LuaToolsTest, AClickIsReportedOnce) {
  StartLua("heard = ''; Event = {Call = function(type, name) heard = heard .. type .. name end}");
  for (const std::string control : {R"(, "Button": {})", ""}) {
    SceneObject& object =
        Add<Graphic>(R"({"RectTransform": {}, "Image": {})" + control + "}")->Owner();
    object.name = "Sail";
    LuaTools::AddClickEvent(object);
    player::Tap(kCentre);
    player::Tap(kCentre);
  }
  EXPECT_EQ(RunLua("return heard").As<std::string>(), "ClickEventSailClickEventSail");
}

TEST_F(LuaToolsTest, AGuideAnimatorPlaysOnceAndGoes) {
  Install("guide", {{"nod.controller", R"({"states": {"nod": {"length": 0.5}}})"}});
  LuaTools::GuideAnimator(*canvas, "guide", "nod");
  EXPECT_EQ(LuaTools::AnimatorPlayWithParam(*canvas, "nod", 0, 0, 1), 0.5f);
  EXPECT_EQ(LuaTools::AnimatorPlayWithParam(*canvas, "unknown", 0, 0, 1), 0);
  StepSeconds(0.6);
  EXPECT_FALSE(canvas->GetComponent<Animator>());
}

TEST_F(LuaToolsTest, AFormPostLogsItsKeysButNotTheirValues) {
  SceneObject::Create("Http")->AddComponent<HttpComponent>();
  StartLua(R"(LuaTools.Http2("https://127.0.0.1:1/form", {user = "anne", pin = "swordfish"}))");
  EXPECT_EQ(log.Take(LogLevel::Info, "swordfish"), 0);
  EXPECT_EQ(log.Take(LogLevel::Info, "pin"), 1);
  EXPECT_EQ(log.Take(LogLevel::Info, "user"), 1);
}

TEST_F(LuaToolsTest, BadInputIsALuaErrorThatNamesTheOperation) {
  InstallRig();
  Add<SkeletonGraphic>(
      R"({"RectTransform": {}, "SkeletonGraphic": {"skeletonData": "rig:figure"}})")
      ->Owner()
      .name = "Figure";
  StartLua("figure = SceneObject.Find('Figure')");
  const std::pair<std::string, std::string> calls[] = {
      {"TweenSlider", "(figure, 1, 1)"},
      {"SkeletonPlay", "(nil, 'idle', true)"},
      {"SkeletonChangeDress", "(figure:GetComponent(SkeletonGraphic), '0123')"},
      {"SpineGraphicSetAnimation", "(figure:GetComponent(SkeletonGraphic), -1, 'idle', true)"}};
  for (const auto& call : calls) {
    EXPECT_THAT([&] { RunLua("LuaTools." + call.first + call.second); }, Fails(call.first));
  }
  EXPECT_EQ(TypeOf<LuaTools>().methods.size(), 81);
}

}  // namespace

}  // namespace velkor
