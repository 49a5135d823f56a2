#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velkor {

class Animator;
class Material;
class SkeletonAnimation;
class SkinnedMeshRenderer;
struct CompletedAnimation;
struct FightShipWeaponModel;

/// A cannon of a duelling ship with its two gunners, who act out the state of its animator. End
/// times are on the fight clock.
class FightShipWeapon : public Component {
 public:
  static void Describe(TypeBuilder<FightShipWeapon>& type);

  void Fire();
  /// It flashes red for as long as `data` says it is under repair, whatever `endTime` is.
  void Break(float endTime);
  void BreakEnd();
  void SailorHurt(float endTime);
  void SailorCure();
  void SailorDrunken(float endTime);
  void SailorDrunkenEnd();
  /// The pile shows 5 at most.
  void SetBallNum(int v);
  /// Puts templates of the bundle `path` under the children of `rootRole`, one under each.
  void SetRole(const std::string& path, const std::vector<std::string>& names);
  /// Brings the gunners in line with the animator. Only while a fight runs.
  void SetRoleAnimation();

  /// For `leftRole`'s `completed`: he keeps the match at the fuse. It is not subscribed by itself.
  void SkeletonCompleteHandler(const CompletedAnimation& completed);

  Ref<Transform> rootRole;
  Ref<Transform> rootFire;  ///< The muzzle.
  Ref<Animator> animator;
  Ref<SkeletonAnimation> leftRole;   ///< Lights the fuse.
  Ref<SkeletonAnimation> rightRole;  ///< Loads.
  Ref<SkeletonAnimation> rolehei;    ///< Is shown in `leftRole`'s place while he is hurt.
  Ref<SkeletonAnimation> paodan;     ///< The pile of balls.
  /// Without it the gunners do not follow the animator, and no mishap ends by itself.
  std::shared_ptr<FightShipWeaponModel> data;
  Ref<Material> material;  ///< The red wash that it adds to the mesh.
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;

 private:
  void OnWake() override;
  void OnFrame() override;

  void ShowHurtFigure(bool isHurt);
  void AnimateLeftGunner(const std::string& animation, bool loop);
  void SetRedness(float alpha);

  std::string _state;      ///< The animator state that the gunners last took up.
  float _hurtEndTime = 0;  ///< 0 for none, as in the next.
  float _drunkenTime = 0;
  float _colorA = 0;  ///< The phase of the flash, in radians.
  bool _isBroken = false;
};

}  // namespace velkor
