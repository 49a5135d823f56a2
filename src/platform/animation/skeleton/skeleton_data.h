#pragma once

#include "platform/animation/skeleton/skeleton_atlas.h"
#include "platform/animation/skeleton/skeleton_rig.h"

namespace velkor {

/// A skeleton file: a rig and the atlases it takes its pictures from. See
/// docs/content/animation.md.
class SkeletonData : public Asset {
 public:
  static void Describe(TypeBuilder<SkeletonData>& type);

  void Load(const AssetSource& source) override;
  /// With the same rig and a list of atlases of its own.
  std::unique_ptr<SkeletonData> Clone() const;

  /// Never null. Skeletons share it, and so outlast the unloading of its bundle.
  const std::shared_ptr<const SkeletonRig>& Rig() const { return rig; }
  /// Both in the file's order.
  std::vector<std::string> AnimationNames() const;
  std::vector<std::string> SkinNames() const;

  /// A change shows in a skeleton when that is next initialised.
  std::vector<Ref<SkeletonAtlas>> atlases;

 private:
  void CheckRegions(const Json& json) const;

  std::shared_ptr<const SkeletonRig> rig = std::make_shared<SkeletonRig>();
  std::optional<Json> document;  ///< For files that are built from this one.
};

/// From the first atlas that has it.
Ref<Sprite> FindRegion(const std::vector<Ref<SkeletonAtlas>>& atlases, const std::string& region);

}  // namespace velkor
