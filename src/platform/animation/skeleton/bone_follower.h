#pragma once

#include "platform/scene/transform.h"

namespace velkor {

/// Gives the world skeleton on its object a tree of objects, one for each bone, that take on the
/// bones' positions, rotations and scales: places to aim at and to hang things from.
class BoneFollower : public Component {
 public:
  static void Describe(TypeBuilder<BoneFollower>& type);

  /// Makes the objects, named after their bones and in their order, in place of any earlier ones.
  std::vector<Ref<Transform>> SpawnBones();
  /// The frame does this after posing the skeletons.
  void Follow();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Transform>> bones;
};

}  // namespace velkor
