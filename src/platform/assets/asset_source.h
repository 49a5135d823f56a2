#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace velkor {

class AssetBundle;
class Json;
class JsonReader;

/// The file that an asset is being loaded from. Whatever fails here throws.
class AssetSource {
 public:
  AssetSource(AssetBundle& bundle, std::string file) : bundle(bundle), file(std::move(file)) {}

  AssetBundle& Bundle() const { return bundle; }
  /// Its path within the bundle.
  const std::string& File() const { return file; }
  /// "bundle/file", for messages.
  std::string Origin() const;

  std::string Bytes() const;
  Json ParseJson() const;
  /// A strict reader whose references name assets, as `Require` takes them.
  JsonReader Reader() const;

  /// Loads "name" from the same bundle or "bundle:name" from another, which must be loaded already.
  /// The packer learns a bundle's dependencies from these calls.
  Asset& Require(const std::string& reference, const TypeInfo& type) const;
  template <class T>
  T& Require(const std::string& reference) const {
    return static_cast<T&>(Require(reference, TypeOf<T>()));
  }

 private:
  AssetBundle& bundle;
  std::string file;
};

}  // namespace velkor
