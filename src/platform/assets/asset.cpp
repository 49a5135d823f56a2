/*
 * Fills assets from their source and passes kept ones to the AssetStore, which holds and releases
 * them.
 */
#include "platform/assets/asset.h"

#include "platform/assets/asset_source.h"
#include "platform/assets/asset_store.h"
#include "platform/core/json_records.h"

namespace velkor {

void Asset::Load(const AssetSource& source) {
  // The dynamic type lets this one version read a subclass's fields too.
  const TypeInfo& type = DynamicType(*this);
  const Json json = source.ParseJson();
  source.Reader().ReadFields(json, type, type.SelfOf(*this));
  JsonReader::RunAfterRead(json, type, type.SelfOf(*this));
}

void TextAsset::Load(const AssetSource& source) {
  text = source.Bytes();
}

void AdoptAsset(std::unique_ptr<Asset> asset) {
  World::Get<AssetStore>().Keep(std::move(asset));
}

void DestroyAsset(Ref<Asset> asset) {
  if (asset) World::Get<AssetStore>().Release(*asset);
}

}  // namespace velkor
