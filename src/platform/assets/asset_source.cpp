/*
 * Reads one asset's file out of its bundle and turns the references written in it into objects. A
 * reader made here hands them to Require, which picks the bundle by the text before the colon;
 * when something other than an asset is wanted, it is looked for on the root of the template that
 * the reference names.
 */
#include "platform/assets/asset_source.h"

#include "platform/assets/asset_store.h"
#include "platform/assets/object_template.h"
#include "platform/core/json_records.h"
#include "platform/scene/component.h"

namespace velkor {
namespace {

/// In place of a bundle's name, it stands for the assets that the program itself makes.
constexpr std::string_view kStandard = "standard";

/// Asks the class's static `Find`.
Asset& RequireStandard(std::string name, const TypeInfo& type) {
  for (const MethodInfo& method : type.methods) {
    if (!method.isStatic || method.name != "Find") continue;
    // The arguments go in as addresses and the result comes back in storage made for its type. A
    // null result moves on to the next method, and in the end to the throw.
    AnyValue holder;
    const ValueView found = holder.Emplace(*method.resultType);
    void* const arguments[] = {&name};
    method.Invoke(nullptr, arguments, found.address);
    if (Object* asset = found.type->As<ReferenceType>().Get(found.address)) {
      return static_cast<Asset&>(*asset);
    }
  }
  throw Error("there is no standard {} \"{}\"", type.name, name);
}

}  // namespace

std::string AssetSource::Origin() const {
  return bundle.Name() + '/' + file;
}

std::string AssetSource::Bytes() const {
  return bundle.ReadFile(file);
}

Json AssetSource::ParseJson() const {
  return bundle.ParseJson(file);
}

JsonReader AssetSource::Reader() const {
  JsonReader reader;
  reader.isStrict = true;
  // The lambda keeps a pointer to this source, so the reader must not outlive it.
  reader.resolve = [this](const std::string& name, const TypeInfo& type) -> Object& {
    if (type.IsA(TypeOf<Asset>())) return Require(name, type);
    return FindInTree(Require<ObjectTemplate>(name).Root(), "", type);
  };
  return reader;
}

Asset& AssetSource::Require(const std::string& reference, const TypeInfo& type) const {
  // "ui:icons:big" splits at the first colon, into the bundle "ui" and the name "icons:big".
  const size_t colon = reference.find(':');
  if (colon == std::string::npos) return bundle.Require(reference, type);

  const std::string bundleName = reference.substr(0, colon);
  if (bundleName == kStandard) return RequireStandard(reference.substr(colon + 1), type);
  const Ref<AssetBundle> other = World::Get<AssetStore>().FindBundle(bundleName);
  if (!other) throw Error("the bundle \"{}\" is not loaded", bundleName);
  return other->Require(reference.substr(colon + 1), type);
}

}  // namespace velkor
