/*
 * Drives the cannon through a cycle of charging, ready and firing. Charge fills the bar frame by
 * frame until Fire is accepted; from there the completed animations lead on, the wind-up to the
 * launch and the recoil to the next charge. The cannon stands still from Fire until that charge
 * begins.
 */
#include "minigames/shared/game_panel.h"
#include "minigames/squirrel/spare_list.h"
#include "minigames/squirrel/ui_squirrel.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/core/math.h"
#include "platform/scene/time.h"
#include "platform/tween/tween_player.h"

namespace velkor {
namespace {

constexpr char kWindUpAnimation[] = "FireStarter";
constexpr char kRecoilAnimation[] = "FireStarter2";
constexpr float kWidthsToFullTilt = 10;

}  // namespace

void UISquirrel::MoveCannon() {
  RectTransform& battery = skeBattery->Owner().GetRectTransform();
  // Past a limit the direction is set inward, not flipped, so a long frame that overshoots cannot
  // make the cannon jitter at the edge.
  if (battery.AnchoredPosition().x > maxSkeBattery_x) {
    cannonMoveDir = -1;
  } else if (battery.AnchoredPosition().x < minSkeBattery_x) {
    cannonMoveDir = 1;
  }
  battery.Translate(kRight * (cannonSpeed * cannonMoveDir * Time::Delta()));

  // With `angle` 30 and `width` 100, a battery at x = 500 tilts the barrel by 30 * 500 / 1000 = 15
  // degrees.
  const float tilt = angle * (battery.AnchoredPosition().x / (kWidthsToFullTilt * width));
  skeCannon->GetTransform().SetLocalEulerAngles({0, 0, tilt});
}

void UISquirrel::BeginCharging() {
  fireEffectTween->Restart();
  canfireStage = FireStage::Charging;
  fireFillAmount = 0;
  cannonSpeed = cannonMoveSpeed;
}

void UISquirrel::Charge() {
  if (canfireStage != FireStage::Charging) return;
  fireFillAmount += Time::Delta() / fireSpan;
  fireBar->SetFillAmount(fireFillAmount);

  const bool isFull = fireFillAmount >= 1;
  fireBarNode->Owner().SetActive(!(isFull && actoHideFireBar));
  if (!isFull) return;
  canfireStage = FireStage::Ready;
  skeCannon->SetAnimation(0, "ignition", true);
}

void UISquirrel::Fire() {
  if (canfireStage != FireStage::Ready || lose) return;
  skeCannon->SetAnimation(0, kWindUpAnimation, true);
  cannonSpeed = 0;
  canfireStage = FireStage::Firing;
  GamePanel::PlaySound("bgm_ui_squirrel_fire");
}

void UISquirrel::OnCannonAnimationCompleted(const CompletedAnimation& animation) {
  // Other animations, such as the looping "ignition", complete as well and must not launch
  // anything.
  if (canfireStage != FireStage::Firing) return;
  if (animation.name == kWindUpAnimation) {
    skeCannon->SetAnimation(0, kRecoilAnimation, false);
    LaunchShell();
  } else if (animation.name == kRecoilAnimation) {
    skeCannon->SetAnimation(0, "idle", true);
    BeginCharging();
  }
}

void UISquirrel::LaunchShell() {
  const Transform& barrel = skeCannon->GetTransform();
  const Vector3 battery(skeBattery->Owner().GetRectTransform().AnchoredPosition());
  const Vector3 firePos = battery + barrel.Up() * cannonOffest;
  // The length along the tilted barrel that rises by `shellDisappear_y`: 650 at no tilt, 650 / cos
  // 60° = 1300 at 60 degrees.
  const float range = shellDisappear_y / std::cos(barrel.EulerAngles().z * kDegToRad);

  Shell& shell = ReuseOrCopy(idleShellList, skeShell->Owner(), *bottomNode);
  shell.Owner().GetRectTransform().SetAnchoredPosition(firePos.XY());
  shell.targetPos = battery + barrel.Up() * range;
  // Turned into flights a second: a `shellSpeed` of 650 over a range of 1300 gives 0.5, a flight
  // of two seconds.
  shell.moveSpeed = shellSpeed / range;
  // Called only after the shell is placed, because it takes the anchored position as its start.
  shell.Fire();
  moveShellList.push_back(shell);
  curryShell = shell;
}

}  // namespace velkor
