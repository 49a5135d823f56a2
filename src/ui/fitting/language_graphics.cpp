/*
 * Gives a scene object the content of the current language, by loading an asset of the same name
 * from that language's bundle or by looking a text up by its key. The components work
 * independently and share just the bundle name and the log of missing skeletons. Skeletons are
 * replaced on waking, images and texts at the start. A skeleton with no counterpart logs an error
 * and keeps what it had.
 */
#include "ui/fitting/language_graphics.h"

#include "frame/load/load_tools.h"
#include "frame/utils/localization.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_atlas.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace velkor {
namespace {

constexpr char kSkeletonLanguage[] = "cn";

// The language "en" gives "Lang_en".
std::string LanguageBundle() {
  return "Lang_" + Localization::language();
}

void LogMissing(const SceneObject& object) {
  Log::Error("not find {},{}", LanguageBundle(), object.name);
}

}  // namespace

void YarlGraphicLang::Describe(TypeBuilder<YarlGraphicLang>& type) {
  type.Base<Component>();
}

// There is no exempt language here, so the bundle for Chinese needs a template as well.
void YarlGraphicLang::OnWake() {
  SkeletonGraphic& graphic = *GetComponent<SkeletonGraphic>();
  const std::string name = graphic.skeletonData->name;
  Log::Info("{} {}", Localization::language(), name);
  const Ref<SceneObject> source = LoadTools::LoadPrefab(LanguageBundle(), name);
  Log::Info("{}", source ? source->name : "no template");

  const Ref<SkeletonGraphic> model = source ? source->GetComponent<SkeletonGraphic>() : nullptr;
  // Both are checked before anything is assigned, so a failed load never leaves new data with the
  // old material.
  if (!model || !model->skeletonData) return LogMissing(Owner());
  graphic.skeletonData = model->skeletonData;
  graphic.SetMaterial(model->GetMaterial());
  // Comes last, so that it works from the new data and material.
  graphic.Initialize();
}

void YarlSkeletonLang::Describe(TypeBuilder<YarlSkeletonLang>& type) {
  type.Base<Component>();
}

void YarlSkeletonLang::OnWake() {
  if (Localization::language() == kSkeletonLanguage) return;
  SkeletonAnimation& skeleton = *GetComponent<SkeletonAnimation>();
  const Ref<SkeletonData> translated =
      LoadTools::LoadSkeletonDataAsset(LanguageBundle(), skeleton.skeletonData->name);
  if (!translated) return LogMissing(Owner());

  // The atlases are replaced in a copy that this object owns, since other objects may use the same
  // data asset.
  skeleton.skeletonData = Owner().Own(skeleton.skeletonData->Clone());
  for (Ref<SkeletonAtlas>& atlas : skeleton.skeletonData->atlases) {
    for (const Ref<SkeletonAtlas> other : translated->atlases) {
      // Atlases pair up by name, and one without a namesake stays as it was.
      if (other->name == atlas->name) atlas = other;
    }
  }
  skeleton.Initialize();
}

void YarlImageLang::Describe(TypeBuilder<YarlImageLang>& type) {
  type.Base<Component>();
}

void YarlImageLang::OnWake() {
  // OnStart replaces the sprite, so its name, the key to the translated one, is noted first.
  imageName = GetComponent<Image>()->GetSprite()->name;
}

void YarlImageLang::OnStart() {
  GetComponent<Image>()->SetSprite(LoadTools::LoadSprite(LanguageBundle(), imageName));
}

void YarlTextLang::Describe(TypeBuilder<YarlTextLang>& type) {
  type.Base<Component>().Field<&YarlTextLang::key>("key", Stored);
}

void YarlTextLang::OnStart() {
  GetComponent<Text>()->SetText(Localization::Get(key));
}

}  // namespace velkor
