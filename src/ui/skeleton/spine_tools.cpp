/*
 * Puts a picture on a slot by way of a skin. Dress copies the skeleton's current skin, renames the
 * copy and passes it to DressUp, which adds the picture and puts the skin on. The overloads differ
 * in where the picture comes from, and all end in the DressUp that takes a sprite, where the
 * checks are.
 */
#include "ui/skeleton/spine_tools.h"

#include "frame/load/load_tools.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_atlas.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"

namespace velkor {
namespace {

constexpr char kCustomSkin[] = "custom1";

}  // namespace

void SpineTools::Describe(TypeBuilder<SpineTools>& type) {
  using Name = const std::string&;
  // The name alone would be ambiguous, so each overload is picked by its parameter types.
  type.Method<Overload<SkeletonAnimation&, Name, Name, Name, Name>(&Dress)>(
          "Dress", Scripted,
          {"skeletonAnimation", "slotName", "attachmentName", "atlasName", "spriteName"})
      .Method<Overload<SkeletonAnimation&, Name, Name, Ref<Sprite>>(&Dress)>(
          "Dress", Scripted, {"skeletonAnimation", "slotName", "attachmentName", "sprite"});
}

void SpineTools::Dress(SkeletonAnimation& skeletonAnimation, const std::string& slotName,
                       const std::string& attachmentName, const std::string& atlasName,
                       const std::string& spriteName) {
  Dress(skeletonAnimation, slotName, attachmentName, LoadTools::LoadSprite(atlasName, spriteName));
}

void SpineTools::Dress(SkeletonAnimation& skeletonAnimation, const std::string& slotName,
                       const std::string& attachmentName, Ref<Sprite> sprite) {
  Skeleton& skeleton = skeletonAnimation.GetSkeleton();
  // After an earlier Dress this is already the dressed skin, so pictures on other slots are kept.
  Skin skin = skeleton.GetSkin();
  skin.name = kCustomSkin;
  DressUp(skeleton, std::move(skin), sprite, slotName, attachmentName);
  // A step of no length leaves the animation at the moment it had reached.
  skeletonAnimation.Advance(0);
}

void SpineTools::DressUp(Skeleton& skeleton, Skin skin, Ref<Sprite> sprite,
                         const std::string& slotName, const std::string& attachmentName) {
  // Both checks come before the skeleton is touched, and the skin is this call's own copy, so a
  // failure leaves the old look.
  if (!sprite) return Log::Error("there is no picture to dress the slot \"{}\" with", slotName);
  if (skeleton.Rig().FindSlot(slotName) < 0) {
    return Log::Error("there is no slot \"{}\" to dress", slotName);
  }
  skin.Add(slotName, attachmentName, skeleton.AttachmentOf(*sprite));
  skeleton.SetSkin(std::move(skin));
  // Follows the change of skin, so that the slots take their set-up attachments from the new one.
  skeleton.ResetAttachments();
}

void SpineTools::DressUp(Skeleton& skeleton, Skin skin, const SkeletonAtlas& atlas,
                         const std::string& spriteName, const std::string& slotName,
                         const std::string& attachmentName) {
  DressUp(skeleton, std::move(skin), atlas.FindRegion(spriteName), slotName, attachmentName);
}

}  // namespace velkor
