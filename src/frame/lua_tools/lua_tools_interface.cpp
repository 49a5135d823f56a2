/*
 * Loads interface templates for scripts and changes the objects made from them: their clicks,
 * drags, texts and grey look. Loaded objects go under the caller's `root` and are then fitted to
 * their anchors, except for the copies of `DropItem`, which are placed in world space and destroy
 * themselves. The grey look is a matter of materials alone, set over a whole tree.
 */
#include "frame/load/load_tools.h"
#include "frame/lua_tools/lua_tools.h"
#include "platform/assets/asset_bundle.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/scene/rect_transform.h"
#include "platform/tween/tweens.h"
#include "ui/motion/image_clip.h"
#include "ui/pointer/click_reporters.h"
#include "ui/pointer/yarl_drag.h"
#include "ui/rich_text/inline_text.h"

namespace velkor {
namespace {

constexpr int kDropCount = 5;
constexpr int kDropPictures = 20;
constexpr float kDropScatter = 100;  ///< World units to either side.
constexpr float kDropRise = 30;
// The longest extra wait before a copy flies off, drawn for each copy so that they do not all
// leave together.
constexpr float kDropMaxLag = 0.2f;  ///< Seconds.

constexpr char kGreyImageMaterial[] = "Shader/Hidden_ImageGray";
constexpr char kGreyTextMaterial[] = "Material/TextGray";

// With both at zero a rectangle matches its anchors exactly: stretched anchors make it fill that
// part of its parent. Objects without a rect transform are left as they are.
void ClearOffsets(SceneObject& object) {
  RectTransform* rect = object.GetTransform().AsRect();
  if (!rect) return;
  rect->SetAnchoredPosition({});
  rect->SetSizeDelta({});
}

template <class Kind>
void SetMaterials(SceneObject& root, Ref<Material> material) {
  for (const Ref<Kind> graphic : root.GetComponentsInChildren<Kind>(Search::All)) {
    graphic->SetMaterial(material);
  }
}

}  // namespace

void LuaTools::DescribeInterface(TypeBuilder<LuaTools>& type) {
  // Scripts know `DropItem` by two names, and both run the same function, which works in world
  // coordinates.
  type.Method<&LoadUI>("LoadUI", Scripted, {"moudule", "name", "root"})
      .Method<&LoadUIAsync>("LoadUIAsync", Scripted, {"moudule", "name", "root", "callback"})
      .Method<&DropItem>("DropItem", Scripted,
                         {"path", "name", "root", "position", "endPosition", "time1", "time2"})
      .Method<&DropItem>("DropItemWorld", Scripted,
                         {"path", "name", "root", "position", "endPosition", "time1", "time2"})
      .Method<&AddClickEvent>("AddClickEvent", Scripted)
      .Method<&SetDragDropHandler>("SetDragDropHandler", Scripted)
      .Method<&RefreshTextNow>("RefreshTextNow", Scripted)
      .Method<&SetMeshProText>("SetMeshProText", Scripted)
      .Method<&RecursionObj>("RecursionObj", Scripted)
      .Method<&GameObjectEnabled>("GameObjectEnabled", Scripted)
      .Method<&ButtonEnabled>("ButtonEnabled", Scripted);
}

Ref<SceneObject> LuaTools::LoadUI(const std::string& moudule, const std::string& name,
                                  Transform& root) {
  const Ref<SceneObject> object = LoadTools::LoadGameObject(moudule, name, root.Owner());
  if (object) ClearOffsets(*object);
  return object;
}

void LuaTools::LoadUIAsync(const std::string& moudule, const std::string& name, Transform& root,
                           std::function<void(Ref<SceneObject>)> callback) {
  LoadTools::LoadGameObjectAsync(moudule, name, root.Owner(), [callback](Ref<SceneObject> object) {
    Log::Info("LoadUIAsync callback {}", object->name);
    // Cleared before the script's callback runs, so that a position the script sets there is not
    // overwritten.
    ClearOffsets(*object);
    if (callback) callback(object);
  });
}

void LuaTools::DropItem(const std::string& path, const std::string& name, Transform& root,
                        Vector3 position, Vector3 endPosition, float time1, float time2) {
  for (int i = 0; i < kDropCount; ++i) {
    const float dx = Random::Range(-kDropScatter, kDropScatter);
    const Ref<SceneObject> item = LoadTools::LoadGameObject(path, name, root.Owner());
    // The copy is destroyed before the throw, or it would stay behind under `root`. A wrong
    // template fails on the first copy, before any tween has started.
    if (!item || !item->GetComponent<ImageClip>()) {
      Destroy(item);
      throw Error("{} has no template {} with an ImageClip", path, name);
    }
    Transform& transform = item->GetTransform();
    transform.SetPosition(position);
    item->GetComponent<ImageClip>()->SetIndex(Random::Range(0, kDropPictures));

    // Height and sideways movement are separate tweens so that only the height bounces. From (200,
    // 100) a copy comes to rest at height 130, with x between 100 and 300.
    Tweens::MoveAxis(transform, Tweens::Axis::Y, position.y + kDropRise, time1)
        .Eased(Ease::OutBounce);
    Tweens::MoveAxis(transform, Tweens::Axis::X, position.x + dx, time1);
    // The delay is never below `time1`, which keeps the flight from competing with the two tweens
    // above for the position. With `time1` 0.5 and `time2` 0.8 it starts after 0.5 to 0.7 seconds,
    // and the copy is gone after 1.5 at the latest.
    Tweens::Move(transform, endPosition, time2)
        .Delayed(time1 + Random::Range(0.0f, kDropMaxLag))
        .OnComplete([item] { Destroy(item); });
  }
}

void LuaTools::AddClickEvent(SceneObject& obj) {
  // The choice is made at the time of the call, so a `Button` has to be on the object already to
  // get the listener for buttons.
  if (obj.GetComponent<Button>()) {
    obj.AddComponent<ButtonGuideListener>();
  } else {
    obj.AddComponent<ClickEvent>();
  }
}

void LuaTools::SetDragDropHandler(SceneObject& obj, std::function<void(std::string)> luaFunction) {
  if (const auto drag = obj.GetComponent<YarlDrag>()) drag->callback = std::move(luaFunction);
}

void LuaTools::RefreshTextNow(SceneObject& go) {
  if (const auto text = go.GetComponent<InlineText>()) text->RefreshNow();
}

void LuaTools::SetMeshProText(SceneObject& obj, const std::string& v) {
  if (const auto text = obj.GetComponent<Text>()) text->SetText(v);
}

void LuaTools::RecursionObj(SceneObject& obj, bool v) {
  // True sets no material at all, which is the usual look, and not one remembered from before the
  // grey. Images and texts each need a grey material of their own.
  SetMaterials<Image>(obj, v ? nullptr : BuiltinResources::Load<Material>(kGreyImageMaterial));
  SetMaterials<Text>(obj, v ? nullptr : BuiltinResources::Load<Material>(kGreyTextMaterial));
}

void LuaTools::ButtonEnabled(Button& btn, bool v) {
  // The grey look does not stop clicks by itself, so the button's own flag is set as well.
  btn.interactable = v;
  GameObjectEnabled(btn.Owner(), v);
}

}  // namespace velkor
