/*
 * Describes the asset classes and their helpers: base class, file extensions and the members
 * marked as scripted or stored. RegisterAssetTypes then adds the classes to the registry, where
 * code such as the template reader finds a class by its name.
 */
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/assets/object_template.h"
#include "platform/assets/scenes.h"
#include "platform/assets/settings.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"

namespace velkor {

// Destroy is the free function DestroyAsset, described as if it were a method of the class.
void Asset::Describe(TypeBuilder<Asset>& type) {
  type.Base<Object>()
      .Field<&Asset::name>("name", Scripted)
      .Extension<&DestroyAsset>("Destroy", Scripted);
}

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
  type.Base<Asset>().LoadsFrom(".txt").LoadsFrom(".bytes").Field<&TextAsset::text>(
      "text", Scripted | ReadOnly);
}

void ObjectTemplate::Describe(TypeBuilder<ObjectTemplate>& type) {
  type.Base<Asset>().LoadsFrom(".json").Property<&ObjectTemplate::Root>("root", Scripted);
}

// SceneAsset has no Load of its own: a .scene file is read by ObjectTemplate::Load, and the class
// serves to tell scenes from other templates.
void SceneAsset::Describe(TypeBuilder<SceneAsset>& type) {
  type.Base<ObjectTemplate>().LoadsFrom(".scene");
}

void BundleManifest::Describe(TypeBuilder<BundleManifest>& type) {
  type.Base<Asset>().LoadsFrom(".manifest").Field<&BundleManifest::bundles>("bundles", Stored);
}

// The member template Load has no single address to give here; LoadAsset takes the class as an
// argument instead.
void AssetBundle::Describe(TypeBuilder<AssetBundle>& type) {
  type.Base<Object>()
      .Property<&AssetBundle::Name>("name", Scripted)
      .Method<&AssetBundle::LoadFromFile>("LoadFromFile", Scripted)
      .Method<&AssetBundle::LoadAsset>("LoadAsset", Scripted)
      .Method<&AssetBundle::Unload>("Unload", Scripted);
}

void BuiltinResources::Describe(TypeBuilder<BuiltinResources>& type) {
  type.Method<&BuiltinResources::LoadAsset>("LoadAsset", Scripted);
}

void Scenes::Describe(TypeBuilder<Scenes>& type) {
  type.Method<&Scenes::IsOpen>("IsOpen", Scripted);
}

// A method's address carries no default arguments, so the fallbacks of GetText and GetInt do not
// come along.
void Settings::Describe(TypeBuilder<Settings>& type) {
  type.Method<&Settings::Has>("Has", Scripted)
      .Method<&Settings::GetText>("GetText", Scripted)
      .Method<&Settings::GetInt>("GetInt", Scripted)
      .Method<&Settings::SetText>("SetText", Scripted)
      .Method<&Settings::SetInt>("SetInt", Scripted)
      .Method<&Settings::Remove>("Remove", Scripted);
}

void RegisterAssetTypes(TypeRegistry& registry) {
  registry.Add<TextAsset, ObjectTemplate, SceneAsset, BundleManifest, AssetBundle, BuiltinResources,
               Scenes, Settings>();
}

}  // namespace velkor
