/*
 * Mirrors the pose of the skeleton on the same object onto a tree of scene objects. `SpawnBones`
 * builds the tree in the rig's order, and `Follow` then copies the pose by index, so the two lists
 * must stay in step.
 */
#include "platform/animation/skeleton/bone_follower.h"

#include "platform/animation/animation_updater.h"
#include "platform/animation/skeleton/skeleton_animation.h"

namespace velkor {

std::vector<Ref<Transform>> BoneFollower::SpawnBones() {
  for (const Ref<Transform> old : std::exchange(bones, {})) {
    if (old) Destroy(old->Owner());
  }
  for (const BoneSetup& bone : GetComponent<SkeletonAnimation>()->GetSkeleton().Rig().bones) {
    // A parent must come before its children in the rig, as it is looked up among those already
    // made.
    const Ref<Transform> parent = bone.parent < 0 ? GetTransform() : bones[bone.parent];
    bones.emplace_back(SceneObject::Create(bone.name, parent)->GetTransform());
  }
  Follow();
  return bones;
}

void BoneFollower::Follow() {
  const Ref<SkeletonAnimation> animation = GetComponent<SkeletonAnimation>();
  if (!animation) return;
  const Skeleton& skeleton = animation->GetSkeleton();
  const std::vector<BonePose>& poses = skeleton.GetPose().bones;
  for (size_t index = 0; index < std::min(bones.size(), poses.size()); ++index) {
    if (!bones[index]) continue;
    // Only positions take the rig's scale. The objects' own scales stay free of it, so things hung
    // from them keep their size.
    bones[index]->SetLocalPosition(Vector3(poses[index].position * skeleton.Rig().scale));
    bones[index]->SetLocalEulerAngles({0, 0, poses[index].rotation});
    bones[index]->SetLocalScale(Vector3(poses[index].scale, 1));
  }
}

void BoneFollower::OnEnable() {
  AnimationUpdater::Add(*this);
}

void BoneFollower::OnDisable() {
  AnimationUpdater::Remove(*this);
}

}  // namespace velkor
