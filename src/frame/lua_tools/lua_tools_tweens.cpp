/*
 * Lets scripts start tweens on scene objects and UI components. DescribeTweens registers the
 * methods, and each one passes its arguments to Tweens or to a component that does the animating.
 * They return nothing, so delay, easing, loops and callbacks are settled here as the tween starts.
 * TweenTextNumber does more: it uses the two helpers below to count inside a label.
 */
#include <algorithm>
#include <iterator>

#include "frame/lua_tools/find_mesh_renderer.h"
#include "frame/lua_tools/lua_tools.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/scene/rect_transform.h"
#include "platform/tween/tweens.h"
#include "ui/motion/value_tweens.h"

namespace velkor {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

/// `text` with `number` in the place of each run of digits.
std::string WithNumber(const std::string& text, int number) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i])) {
      result += text[i];
    } else if (i == 0 || !IsDigit(text[i - 1])) {
      // Only the first digit of a run writes the number: "Lv 12" with 7 gives "Lv 7". Testing i ==
      // 0 first keeps text[i - 1] from reading before the start.
      result += std::to_string(number);
    }
  }
  return result;
}

}  // namespace

// Scripts call the methods by these strings, so renaming one breaks its callers. Each list follows
// the parameter order of its method. TweenSclae and TweenScale are separate entries: one takes a
// scene object, the other a transform and a delay.
void LuaTools::DescribeTweens(TypeBuilder<LuaTools>& type) {
  type.Method<&TweenFillImage>("TweenFillImage", Scripted, {"obj", "value", "time"})
      .Method<&TweenImageFillAmount>("TweenImageFillAmount", Scripted, {"image", "value", "time"})
      .Method<&TweenSlider>("TweenSlider", Scripted, {"obj", "value", "time"})
      .Method<&TweenLayout>("TweenLayout", Scripted, {"obj", "w", "h", "speed"})
      .Method<&TweenSize>("TweenSize", Scripted, {"rectTransform", "size", "time"})
      .Method<&TweenScale>("TweenScale", Scripted, {"transform", "scale", "time", "delay"})
      .Method<&TweenSclae>("TweenSclae", Scripted, {"obj", "vet3", "t"})
      .Method<&TweenLocalMove>("TweenLocalMove", Scripted, {"obj", "vet3", "t", "completeDestroy"})
      .Method<&TweenMove>("TweenMove", Scripted, {"obj", "vet3", "t"})
      .Method<&TweenMove2>("TweenMove2", Scripted, {"obj", "vet3", "t", "callBack"})
      .Method<&TweenAnchorPos>("TweenAnchorPos", Scripted, {"rectf", "vet3", "t"})
      .Method<&CanvasGroupTweenDOFade>("CanvasGroupTweenDOFade", Scripted, {"obj", "v", "t"})
      .Method<&TweenRotate>("TweenRotate", Scripted, {"obj", "vet3", "t", "loop"})
      .Method<&TweenRotateWithDelay>("TweenRotateWithDelay", Scripted,
                                     {"obj", "vet3", "t", "delay", "callback"})
      .Method<&TweenText>("TweenText", Scripted, {"txt", "s", "t"})
      .Method<&TweenTextNumber>("TweenTextNumber", Scripted, {"txt", "s", "t"})
      .Method<&TweenInt>("TweenInt", Scripted, {"min", "max", "t", "callback"})
      .Method<&MaterDOFadeYoyo>("MaterDOFadeYoyo", Scripted, {"obj", "p", "e", "time"});
}

void LuaTools::TweenFillImage(SceneObject& obj, float value, float time) {
  // The method hides the component type of the same name, hence velkor::. The object must already
  // carry that component.
  obj.GetComponent<velkor::TweenFillImage>()->Tween(value, time);
}

void LuaTools::TweenImageFillAmount(Image& image, float value, float time) {
  Tweens::Fill(image, value, time);
}

void LuaTools::TweenSlider(SceneObject& obj, float value, float time) {
  obj.GetComponent<velkor::TweenSlider>()->Tween(value, time);
}

void LuaTools::TweenLayout(SceneObject& obj, float w, float h, float speed) {
  // Adds the component if it is absent, unlike TweenFillImage and TweenSlider. Its Tween takes the
  // speed first, before width and height.
  obj.GetOrAddComponent<velkor::TweenLayout>()->Tween(speed, w, h);
}

void LuaTools::TweenSize(RectTransform& rectTransform, Vector2 size, float time) {
  Tweens::Resize(rectTransform, size, time);
}

void LuaTools::TweenScale(Transform& transform, Vector3 scale, float time, float delay) {
  Tweens::Scale(transform, scale, time).Delayed(delay);
}

void LuaTools::TweenSclae(SceneObject& obj, Vector3 vet3, float t) {
  Tweens::Scale(obj.GetTransform(), vet3, t);
}

void LuaTools::TweenLocalMove(SceneObject& obj, Vector3 vet3, float t, bool completeDestroy) {
  const Tween move = Tweens::LocalMove(obj.GetTransform(), vet3, t);
  // Destroys the whole scene object once the move has ended; without the flag it stays at vet3.
  if (completeDestroy) move.OnComplete([&obj] { Destroy(obj); });
}

void LuaTools::TweenMove2(SceneObject& obj, Vector3 vet3, float t, std::function<void()> callBack) {
  Tweens::Move(obj.GetTransform(), vet3, t).Eased(Ease::Linear).OnComplete(std::move(callBack));
}

void LuaTools::TweenAnchorPos(RectTransform& rectf, Vector2 vet3, float t) {
  Tweens::AnchoredMove(rectf, vet3, t);
}

void LuaTools::CanvasGroupTweenDOFade(SceneObject& obj, float v, float t) {
  // An object without a CanvasGroup is left as it is.
  if (const auto group = obj.GetComponent<CanvasGroup>()) Tweens::Fade(*group, v, t);
}

void LuaTools::TweenRotate(SceneObject& obj, Vector3 vet3, float t, int loop) {
  Tweens::Spin(obj.GetTransform(), vet3, t).Loops(loop).Eased(Ease::Linear);
}

void LuaTools::TweenRotateWithDelay(SceneObject& obj, Vector3 vet3, float t, float delay,
                                    std::function<void()> callback) {
  Tweens::Rotate(obj.GetTransform(), vet3, t).Delayed(delay).OnComplete(std::move(callback));
}

void LuaTools::TweenText(Text& txt, const std::string& s, float t) {
  Tweens::Type(txt, s, t);
}

void LuaTools::TweenTextNumber(Text& txt, int s, float t) {
  const std::string content = txt.GetText();
  std::string digits;
  std::ranges::copy_if(content, std::back_inserter(digits), IsDigit);
  const std::optional<int> shown = ParseInt(digits);
  // With no number to count from, the new value is typed out as text instead.
  if (!shown) return TweenText(txt, std::to_string(s), t);
  // content is captured by value, so each step rewrites the original label and not the last one
  // shown: "x12" counting to 15 shows "x13" at 13 and "x15" at the end.
  Tweens::Value(txt, *shown, s, t,
                [&txt, content](int value) { txt.SetText(WithNumber(content, value)); });
}

void LuaTools::TweenInt(int min, int max, float t, std::function<void(int)> callback) {
  // An empty callback starts no tween. The value belongs to no object, hence the nullptr.
  if (callback) Tweens::Value(nullptr, min, max, t, std::move(callback));
}

void LuaTools::MaterDOFadeYoyo(SceneObject& obj, const std::string& p, float e, float time) {
  // Two yoyo loops, one towards e and one back, so the fade ends where it began.
  Tweens::Fade(*FindMeshRenderer(obj)->OwnMaterial(), p, e, time).Loops(2, LoopStyle::Yoyo);
}

}  // namespace velkor
