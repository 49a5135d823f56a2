#pragma once

#include <memory>
#include <string>

#include "platform/core/type_of.h"

namespace velkor {

class AssetSource;

/// A piece of content, owned by the bundle it was loaded from. One made at run time is owned by its
/// maker's unique_ptr, by `SceneObject::Own` or by `KeepAsset`.
///
/// A subclass names its files with `LoadsFrom` in its description. A file ending in ".asset" is
/// JSON whose "type" names the class.
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& type);

  /// Fills a new asset from its file, or throws. This version reads the stored fields from JSON.
  virtual void Load(const AssetSource& source);
  /// Its bundle is unloading it: references go empty now, and the memory at the end of the frame.
  virtual void Retire() { Expire(); }

  std::string name;  ///< Its file's, without folder and extension.
};

/// A ".txt" or ".bytes" file, byte for byte.
class TextAsset : public Asset {
 public:
  static void Describe(TypeBuilder<TextAsset>& type);

  void Load(const AssetSource& source) override;

  std::string text;
};

void AdoptAsset(std::unique_ptr<Asset> asset);

/// Keeps an asset that has no better owner, such as a script's, until `DestroyAsset`.
template <class T>
Ref<T> KeepAsset(std::unique_ptr<T> asset) {
  const Ref<T> ref = asset.get();
  AdoptAsset(std::move(asset));
  return ref;
}

/// Frees a kept asset at the end of the frame. Does nothing for any other.
void DestroyAsset(Ref<Asset> asset);

void RegisterAssetTypes(TypeRegistry& registry);

}  // namespace velkor
