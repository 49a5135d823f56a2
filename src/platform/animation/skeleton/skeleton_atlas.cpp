/*
 * Loads named pictures and gives each a sprite, sharing texture pages where they fit. Sprites are
 * handed to the packer one by one, and the pages are made once all are in. The atlas owns sprites,
 * pages and material; callers get references only.
 */
#include "platform/animation/skeleton/skeleton_atlas.h"

#include <algorithm>

#include "platform/assets/asset_source.h"
#include "platform/core/json_records.h"
#include "platform/render/page_packer.h"

namespace velkor {
namespace {

/// The packer wants a picture of its own. This one takes the pixels only when they are drawn.
std::unique_ptr<Texture> LazyCopy(Ref<Texture> picture) {
  const auto copy = [picture](std::span<Color32> pixels) {
    // The source may be gone or of another size by the time this runs, and then the pixels are
    // left as they are.
    const bool isUnchanged = picture && picture->Pixels().size() == pixels.size();
    if (isUnchanged) std::ranges::copy(picture->Pixels(), pixels.begin());
  };
  return std::make_unique<Texture>(picture->Width(), picture->Height(), copy);
}

}  // namespace

void SkeletonAtlas::Load(const AssetSource& source) {
  const Json json = source.ParseJson();
  json.AllowOnly({"type", "regions"});

  PagePacker packer;
  for (const auto& [region, reference] : json["regions"].Members()) {
    Ref<Texture> picture;
    source.Reader().Read(reference, ViewOf(picture));
    if (!picture) reference.FailExpecting("the name of a picture");

    std::unique_ptr<Sprite>& sprite = regions[region];
    // A picture that does not fit a page gets a texture to itself, at the price of another draw
    // call.
    if (PagePacker::Fits(*picture)) {
      sprite = std::make_unique<Sprite>();
      packer.Add(LazyCopy(picture), *sprite);
    } else {
      sprite = std::make_unique<Sprite>(LazyCopy(picture));
    }
    sprite->name = region;
  }
  pages = packer.Pack();
  material = Material::Create(ShaderName::kSkeleton);
}

Ref<Sprite> SkeletonAtlas::FindRegion(const std::string& region) const {
  const auto found = regions.find(region);
  return found == regions.end() ? nullptr : found->second.get();
}

}  // namespace velkor
