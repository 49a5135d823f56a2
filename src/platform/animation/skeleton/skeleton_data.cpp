/*
 * Loads a skeleton file, which may build on another one, into a shared rig and a list of atlases.
 * The JSON of the two is merged before the rig is read, so a derived file need only give what
 * differs. The regions that skins name are then looked up in the atlases, so that a missing one
 * fails at load and not when drawn.
 */
#include "platform/animation/skeleton/skeleton_data.h"

#include "platform/assets/asset_source.h"
#include "platform/core/json_records.h"

namespace velkor {
namespace {

template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& list) {
  std::vector<std::string> names;
  for (const T& entry : list)
    names.push_back(entry.name);
  return names;
}

}  // namespace

void SkeletonData::Load(const AssetSource& source) {
  const Json own = source.ParseJson();
  own.AllowOnly(
      {"type", "from", "atlases", "scale", "mix", "skin", "bones", "slots", "skins", "animations"});
  Ref<SkeletonData> base;
  source.Reader().Read(own["from"], ViewOf(base));
  // The base's document is already merged with its own base, so chains of files work. The base
  // must have been loaded from a file: a clone has no document.
  document = base ? own.MergedOver(*base->document) : own;

  // Names of atlases hold only in the bundle of the file that gives them.
  if (base && own["atlases"].IsNull()) {
    atlases = base->atlases;
  } else {
    source.Reader().Read(own["atlases"], ViewOf(atlases));
  }
  rig = std::make_shared<SkeletonRig>(SkeletonRig::Read(*document));
  if (!atlases.empty()) CheckRegions(*document);
}

std::unique_ptr<SkeletonData> SkeletonData::Clone() const {
  auto copy = std::make_unique<SkeletonData>();
  copy->name = name;
  copy->atlases = atlases;
  copy->rig = rig;
  return copy;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  return NamesOf(rig->clips);
}

std::vector<std::string> SkeletonData::SkinNames() const {
  return NamesOf(rig->skins);
}

void SkeletonData::CheckRegions(const Json& json) const {
  for (const Skin& skin : rig->skins) {
    for (const auto& [key, attachment] : skin.attachments) {
      if (FindRegion(atlases, attachment.region)) continue;
      // Points the error at the entry of that skin, slot and attachment in the merged document.
      json["skins"][skin.name][key.first][key.second].Fail(
          fmt::format("no atlas has the region \"{}\"", attachment.region));
    }
  }
}

Ref<Sprite> FindRegion(const std::vector<Ref<SkeletonAtlas>>& atlases, const std::string& region) {
  for (const Ref<SkeletonAtlas> atlas : atlases) {
    if (const Ref<Sprite> found = atlas ? atlas->FindRegion(region) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace velkor
