/*
 * Lets scripts dress and animate skeletons, both those in the world and those on a canvas. What
 * the two kinds share goes through `SkeletonPlayer`, while the other operations take the one kind
 * they need. Dressing turns each character of a code into the attachment for one slot, and the
 * wider dress operations repeat that for further sets of slots. Initialising a skeleton anew drops
 * its completion callbacks, so after `SpineGraphicLoadAsset` they have to be added again.
 */
#include <array>

#include "frame/load/load_tools.h"
#include "frame/lua_tools/lua_tools.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "ui/skeleton/skeleton_idles.h"

namespace velkor {
namespace {

/// The slots that the characters of a dress code stand for.
constexpr std::array kDressName{"Phiz", "Hairstyle", "Coat", "Pants", "arms"};

// Scripts may hand over any component, so its kind is checked at run time. The error names the
// type that came instead.
SkeletonPlayer& AsSkeleton(Component& component) {
  auto* player = dynamic_cast<SkeletonPlayer*>(&component);
  if (!player) throw Error("a {} is not a skeleton", component.Type().name);
  return *player;
}

/// Dresses the five slots whose names end in `suffix`.
void DressSlots(SkeletonPlayer& skeleton, const std::string& dress, const std::string& suffix) {
  // Decoded first so that one character counts as one, however many bytes it takes in UTF-8;
  // indexing the bytes could cut a character in two.
  const std::u32string code = DecodeUtf8(dress);
  // Checked before the first slot changes, so a code that is too short leaves the skeleton as it
  // was. Characters after the fifth are ignored.
  if (code.size() < kDressName.size()) {
    throw Error("the dress code \"{}\" is shorter than {} characters", dress, kDressName.size());
  }
  // The position in the code picks the slot, so the order of `kDressName` is part of the code's
  // meaning. With the code "abcde" and the suffix "1", i = 2 gives the slot "Coat1" the attachment
  // "Coat1_c".
  for (size_t i = 0; i < kDressName.size(); ++i) {
    const std::string slot = kDressName[i] + suffix;
    skeleton.SetAttachment(slot, slot + '_' + EncodeUtf8(code.substr(i, 1)));
  }
}

}  // namespace

void LuaTools::DescribeSkeletons(TypeBuilder<LuaTools>& type) {
  type.Method<&SetSpineSkin>("SetSpineSkin", Scripted)
      .Method<&SpineGraphicChangeDress>("SpineGraphicChangeDress", Scripted)
      .Method<&SkeletonChangeDress>("SkeletonChangeDress", Scripted)
      .Method<&SkeletonChangeDressHuty>("SkeletonChangeDressHuty", Scripted)
      .Method<&SetSpineGraphicMaterial>("SetSpineGraphicMaterial", Scripted,
                                        {"skeletonGraphic", "path", "name"})
      .Method<&SpineGraphicSetAnimation>("SpineGraphicSetAnimation", Scripted,
                                         {"skeletonGraphic", "trackIndex", "animationName", "loop"})
      .Method<&SpineGraphicAddAnimation>(
          "SpineGraphicAddAnimation", Scripted,
          {"skeletonGraphic", "trackIndex", "animationName", "loop", "delay"})
      .Method<&SpineSetSkin>("SpineSetSkin", Scripted, {"skeletonGraphic", "path", "skinName"})
      .Method<&SpineGraphicLoadAsset>("SpineGraphicLoadAsset", Scripted,
                                      {"skeletonGraphic", "path", "name"})
      .Method<&AddAnimationStateComplete>("AddAnimationStateComplete", Scripted)
      .Method<&SkeletonPlay>("SkeletonPlay", Scripted, {"obj", "name", "loop"})
      .Method<&SkeletonInChildPlay>("SkeletonInChildPlay", Scripted, {"obj", "name", "loop"})
      .Method<&SetEmptyAnimation>("SetEmptyAnimation", Scripted)
      .Method<&FindSkeletonAnimationName>("FindSkeletonAnimationName", Scripted);
}

void LuaTools::SetSpineSkin(SceneObject& obj, const std::string& skin) {
  // Takes either kind of skeleton, so scripts need not know which one the object has.
  SkeletonPlayer* skeleton = SkeletonPlayer::On(obj);
  if (!skeleton) throw Error("{} has no skeleton", obj.Path());
  skeleton->SetSkin(skin);
}

void LuaTools::SpineGraphicChangeDress(SkeletonGraphic& skeletonGraphic, const std::string& dress) {
  DressSlots(skeletonGraphic, dress, "");
}

void LuaTools::SkeletonChangeDress(Component& skeleton, const std::string& dress) {
  // The empty suffix stands for the main slots, so the three rounds set 15 slots in all. A code
  // that is too short throws in the first round, before anything has changed.
  for (const char* suffix : {"", "1", "2"}) {
    DressSlots(AsSkeleton(skeleton), dress, suffix);
  }
}

void LuaTools::SkeletonChangeDressHuty(Component& skeleton) {
  // Gives every slot its "b" attachment, such as "Pants_b" and "Pants2_b".
  SkeletonChangeDress(skeleton, "bbbbb");
}

void LuaTools::SetSpineGraphicMaterial(SkeletonGraphic& skeletonGraphic, const std::string& path,
                                       const std::string& name) {
  skeletonGraphic.SetMaterial(LoadTools::LoadMaterial(path, name));
}

void LuaTools::SpineGraphicSetAnimation(SkeletonGraphic& skeletonGraphic, int trackIndex,
                                        const std::string& animationName, bool loop) {
  skeletonGraphic.SetAnimation(trackIndex, animationName, loop);
}

void LuaTools::SpineGraphicAddAnimation(SkeletonGraphic& skeletonGraphic, int trackIndex,
                                        const std::string& animationName, bool loop, int delay) {
  // The script's delay is an int, so only whole seconds can be asked for.
  skeletonGraphic.AddAnimation(trackIndex, animationName, loop, static_cast<float>(delay));
}

void LuaTools::SpineSetSkin(SkeletonGraphic& skeletonGraphic, const std::string& path,
                            const std::string& skinName) {
  // Changes the attachment of a single slot; the skeleton's skin, which `SetSpineSkin` sets, is
  // not touched.
  skeletonGraphic.SetAttachment(path, skinName);
}

void LuaTools::SpineGraphicLoadAsset(SkeletonGraphic& skeletonGraphic, const std::string& path,
                                     const std::string& name) {
  const Ref<SceneObject> source = LoadTools::LoadPrefab(path, name);
  // A missing template is only logged, and the graphic keeps its present skeleton; the script gets
  // no exception.
  if (!source) return Log::Error("not find {},{}", path, name);

  const SkeletonAnimation& model = *source->GetComponent<SkeletonAnimation>();
  // The data and the material have to be set before `Initialize`, which builds the skeleton from
  // them.
  skeletonGraphic.skeletonData = model.skeletonData;
  skeletonGraphic.SetMaterial(model.SharedMaterial());
  skeletonGraphic.Initialize();
  // Comes last, so that the component that plays random idles starts over on the new skeleton and
  // not on the old one.
  if (const auto idle = skeletonGraphic.GetComponent<SkeletonGraphicAnimationRandom>()) {
    idle->Reset();
  }
}

void LuaTools::AddAnimationStateComplete(Component& animationState,
                                         std::function<void(const CompletedAnimation&)> callback) {
  // Nothing is filtered by track or name here, so the callback has to look in its argument for
  // what has finished.
  AsSkeleton(animationState).completed.Subscribe(std::move(callback));
}

void LuaTools::SkeletonPlay(SceneObject& obj, const std::string& name, bool loop) {
  obj.GetComponent<SkeletonAnimation>()->SetAnimation(0, name, loop);
}

void LuaTools::SkeletonInChildPlay(SceneObject& obj, const std::string& name, bool loop) {
  obj.GetComponentInChildren<SkeletonAnimation>()->SetAnimation(0, name, loop);
}

void LuaTools::SetEmptyAnimation(SceneObject& obj) {
  // The first 0 is the track and the second the mixing time, so the animation ends at once without
  // a fade.
  obj.GetComponentInChildren<SkeletonAnimation>()->SetEmptyAnimation(0, 0);
}

std::vector<std::string> LuaTools::FindSkeletonAnimationName(SkeletonData& skeletonData) {
  std::vector<std::string> names = skeletonData.AnimationNames();
  Log::Info("result {}", names.size());
  return names;
}

}  // namespace velkor
