/*
 * Loads the two ships of the opening shot under their parents, dresses each in its skin and starts
 * its parent's animator. It also drives the global time scale: half speed once the near ship is
 * set up, then normal or five times the speed as `Update` sees the screen untouched or pressed,
 * and normal again on destruction.
 */
#include "fight/scene/fight_3d_open.h"

#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_data.h"
#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

// Lasts only until the next `Update`, which sets the scale to 1 or 5.
constexpr float kFirstFrameScale = 0.5f;
constexpr float kFastForwardScale = 5;

void Dress(SkeletonPlayer& skeleton, int star, const std::string& animation) {
  if (!skeleton.skeletonData) return;
  skeleton.SetAnimation(0, animation, true);
  const std::vector<std::string> skins = skeleton.skeletonData->SkinNames();
  // `star` counts from 0: with 3 skins, 0 to 2 choose one, while -1 or 3 leaves the skin as it is.
  if (star >= 0 && star < std::ssize(skins)) skeleton.SetSkin(skins[star]);
}

void ShowShip(SceneObject& parent, const std::string& moudle, const std::string& name, int star,
              Vector3 localPosition, const std::string& skeletonAnimation,
              const std::string& state) {
  // A failed load leaves out only the ship: the parent's animator below still plays, so the shot
  // keeps its course.
  if (const Ref<SceneObject> ship = LoadTools::LoadGameObject(moudle, name, parent)) {
    ship->GetTransform().SetLocalPosition(localPosition);
    // A template without a skeleton is shown as it was loaded, and `star` and `skeletonAnimation`
    // go unused.
    if (SkeletonPlayer* skeleton = SkeletonPlayer::On(*ship)) {
      Dress(*skeleton, star, skeletonAnimation);
    }
  }
  if (const Ref<Animator> animator = parent.GetComponent<Animator>()) animator->Play(state, 0);
}

}  // namespace

void Fight3DOpen::Describe(TypeBuilder<Fight3DOpen>& type) {
  type.Base<Component>()
      .Field<&Fight3DOpen::objShipNear>("objShipNear", Stored)
      .Field<&Fight3DOpen::objShipFar>("objShipFar", Stored)
      .Method<&Fight3DOpen::InitNearShip>(
          "InitNearShip", Scripted,
          {"moudle", "name", "star", "localPosition", "skeletonAnimation", "animator"})
      .Method<&Fight3DOpen::InitFarShip>(
          "InitFarShip", Scripted,
          {"moudle", "name", "star", "localPosition", "skeletonAnimation", "animator"})
      .Method<&Fight3DOpen::Update>("Update", Scripted);
}

void Fight3DOpen::InitNearShip(const std::string& moudle, const std::string& name, int star,
                               Vector3 localPosition, const std::string& skeletonAnimation,
                               const std::string& animator) {
  ShowShip(*objShipNear, moudle, name, star, localPosition, skeletonAnimation, animator);
  // Only the near ship slows the time, so the far one can be set up before or after it.
  Time::SetScale(kFirstFrameScale);
}

void Fight3DOpen::InitFarShip(const std::string& moudle, const std::string& name, int star,
                              Vector3 localPosition, const std::string& skeletonAnimation,
                              const std::string& animator) {
  ShowShip(*objShipFar, moudle, name, star, localPosition, skeletonAnimation, animator);
}

void Fight3DOpen::Update() {
  // Written on each pass, so a scale that other code sets while the shot lives is soon
  // overwritten.
  Time::SetScale(Input::IsPressed() ? kFastForwardScale : 1);
}

void Fight3DOpen::OnDestroy() {
  // The scale is global and outlives this object: without the reset, a shot that ends under a
  // pressed finger would leave the game at 5.
  Time::SetScale(1);
}

}  // namespace velkor
