/*
 * Makes two gunners act out the state of a cannon's animator. Fire and Break only set the animator
 * going; OnFrame notices the new state, and SetRoleAnimation looks it up in kDrills. OnFrame also
 * ends repair, hurt and drunkenness by the fight clock. A hurt left gunner is swapped for a second
 * figure that plays the same animations, while a drunken right one sits the drills out.
 */
#include "fight/scene/duel/fight_ship_weapon.h"

#include <algorithm>

#include "fight/scene/duel/fight_clock.h"
#include "fight/scene/duel/fight_ship_data_model.h"
#include "fight/scene/ship/sailors/deck_hand.h"
#include "fight/scene/ship/ship_items.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// What the gunners do in a state of the cannon.
struct Drill {
  std::string_view state;
  const char* left;
  const char* right;
  bool loop;
};

constexpr Drill kDrills[] = {
    {"fire", "coverTheEars", "coverTheEars", false},
    {"aim", "aim", "stand", true},
    {"ignition", "ignition", "coverTheEars", false},
    {"broken", "repairCannonIng", "repairCannonIng1", true},
    {"shove", "shove", "load", true},
};

constexpr char kHiddenLayer[] = "Water";
constexpr int kMostBallsShown = 5;
constexpr float kFlashRadiansPerSecond = 360;
/// The mean alpha of the flash, and its swing either side, in 255ths.
constexpr float kFlashMeanAlpha = 75;

bool HasPassed(float endTime) {
  // An end time of 0 means that there is no mishap; without that test every running clock would be
  // past it.
  return endTime != 0 && FightClock() > endTime;
}

}  // namespace

void FightShipWeapon::Describe(TypeBuilder<FightShipWeapon>& type) {
  using T = FightShipWeapon;
  type.Base<Component>()
      .Field<&T::rootRole>("rootRole", Stored)
      .Field<&T::rootFire>("rootFire", Stored)
      .Field<&T::animator>("animator", Stored)
      .Field<&T::leftRole>("leftRole", Stored)
      .Field<&T::rightRole>("rightRole", Stored)
      .Field<&T::rolehei>("rolehei", Stored)
      .Field<&T::paodan>("paodan", Stored)
      .Field<&T::skinnedMeshRenderer>("skinnedMeshRenderer", Stored);
}

void FightShipWeapon::OnWake() {
  WearAnySailorSkin(*rightRole);
  // SetRedness writes to this material, so it has to exist before the first flash.
  material = AddRedWash(*skinnedMeshRenderer);
  ShowHurtFigure(false);
}

void FightShipWeapon::OnFrame() {
  if (!data) return;
  // A state without a drill, or one met while no fight runs, leaves _state as it was, so this
  // tries again each frame and the gunners catch up later.
  if (animator->CurrentState() != _state) SetRoleAnimation();
  if (_isBroken) {
    _colorA += Time::Delta() * kFlashRadiansPerSecond;
    // The sine takes the alpha from 0 to 150/255, about 0.59, and never below zero.
    SetRedness((kFlashMeanAlpha + kFlashMeanAlpha * std::sin(_colorA)) / 255);
    if (!data->IsRepairing()) BreakEnd();
  }
  if (HasPassed(_hurtEndTime)) SailorCure();
  if (HasPassed(_drunkenTime)) SailorDrunkenEnd();
}

void FightShipWeapon::Fire() {
  LoadFightItem(kMuzzleFlash, rootFire->Owner());
  animator->Play("fire");
}

void FightShipWeapon::Break(float /*endTime*/) {
  // The repair time in data must be set by the next frame, or OnFrame ends the break at once.
  _isBroken = true;
  animator->Play("broken");
}

void FightShipWeapon::BreakEnd() {
  _isBroken = false;
  animator->Play("brokenStop");
  SetRedness(0);
}

void FightShipWeapon::SailorHurt(float endTime) {
  _hurtEndTime = endTime;
  AnimateLeftGunner("stand", true);
  ShowHurtFigure(true);
}

void FightShipWeapon::SailorCure() {
  ShowHurtFigure(false);
  // Cleared so that OnFrame does not cure him again on each later frame.
  _hurtEndTime = 0;
  SetRoleAnimation();
}

void FightShipWeapon::SailorDrunken(float endTime) {
  _drunkenTime = endTime;
  rightRole->SetAnimation(0, "sleep", true);
}

void FightShipWeapon::SailorDrunkenEnd() {
  // Has to be cleared first, since SetRoleAnimation leaves the right gunner alone while it is not
  // 0.
  _drunkenTime = 0;
  SetRoleAnimation();
}

void FightShipWeapon::SetBallNum(int v) {
  // A count of 7 shows "num_5", and -1 shows "num_0".
  paodan->SetAttachment("shuliang", "num_" + std::to_string(Clamp(v, 0, kMostBallsShown)));
}

void FightShipWeapon::SetRole(const std::string& path, const std::vector<std::string>& names) {
  const std::vector<Ref<Transform>> places = rootRole->Children();
  // The shorter list decides: with 3 names and 2 places, the third name is not loaded.
  for (size_t i = 0; i < std::min(names.size(), places.size()); ++i) {
    LoadTools::LoadGameObject(path, names[i], places[i]->Owner());
  }
}

void FightShipWeapon::SetRoleAnimation() {
  if (!IsFightRunning()) return;
  const auto drill = std::ranges::find(kDrills, animator->CurrentState(), &Drill::state);
  // A state such as "brokenStop" has no drill, so the gunners go on with what they were doing.
  if (drill == std::end(kDrills)) return;

  _state = drill->state;
  AnimateLeftGunner(drill->left, drill->loop);
  if (_drunkenTime == 0) rightRole->SetAnimation(0, drill->right, drill->loop);
}

void FightShipWeapon::SkeletonCompleteHandler(const CompletedAnimation& completed) {
  // Lighting the fuse plays once, and holding the match then loops until the next drill.
  if (completed.name == "ignition") AnimateLeftGunner("ignitionIng", true);
}

// The figures are swapped by layer, not by activity, so the hidden one stays active.
void FightShipWeapon::ShowHurtFigure(bool isHurt) {
  (isHurt ? rolehei : leftRole)->Owner().SetLayer(Layers::Named(kFightLayer));
  (isHurt ? leftRole : rolehei)->Owner().SetLayer(Layers::Named(kHiddenLayer));
}

void FightShipWeapon::AnimateLeftGunner(const std::string& animation, bool loop) {
  // Both figures get each animation, so whichever is shown next is already in step.
  leftRole->SetAnimation(0, animation, loop);
  rolehei->SetAnimation(0, animation, loop);
}

void FightShipWeapon::SetRedness(float alpha) {
  material->SetMainColor({1, 0, 0, alpha});
}

}  // namespace velkor
