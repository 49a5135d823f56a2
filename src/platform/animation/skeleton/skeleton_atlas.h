#pragma once

#include <map>

#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace velkor {

/// A skeleton's pictures by region name, packed together so that it takes one draw call.
class SkeletonAtlas : public Asset {
 public:
  static void Describe(TypeBuilder<SkeletonAtlas>& type);

  void Load(const AssetSource& source) override;

  /// None for an unknown name.
  Ref<Sprite> FindRegion(const std::string& region) const;
  /// Shared by the world skeletons that have this for their first atlas and no material of their
  /// own.
  Ref<Material> GetMaterial() const { return material.get(); }

 private:
  std::map<std::string, std::unique_ptr<Sprite>> regions;
  std::vector<std::unique_ptr<Texture>> pages;
  std::unique_ptr<Material> material;
};

}  // namespace velkor
