/*
 * Moves one shot from its start to `targetPos` by a time that runs from 0 to 1, and reports kills
 * and the end of the flight to the UISquirrel instance. The panel must place the shell and set
 * `targetPos` and `moveSpeed` before Fire, which takes the current position as the start. At the
 * end the shell only marks and hides itself; the panel collects it for reuse.
 */
#include "minigames/squirrel/shell.h"

#include "minigames/squirrel/ui_squirrel.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_3d.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kMuzzleScale = 0.7f;
constexpr float kShrinkage = 0.4f;

// A shell kills while it is between these heights above a squirrel's feet, in world units.
constexpr float kLowestHit = 2;
constexpr float kHighestHit = 20;

}  // namespace

void Shell::Describe(TypeBuilder<Shell>& type) {
  type.Base<Component>();
}

void Shell::Fire() {
  // Shells are reused, so what the last flight left behind is reset here.
  disappear = false;
  time = 0;
  startMove = true;
  doubleHitCount = 0;
  startPos = Vector3(Owner().GetRectTransform().AnchoredPosition());
  ShowFlight();
}

void Shell::Disappear() {
  startMove = false;
  disappear = true;
  Owner().SetActive(false);
  UISquirrel::instance->ShellDisappear();
}

void Shell::OnFrame() {
  if (!startMove) return;
  time += Time::Delta() * moveSpeed;
  ShowFlight();
  if (time >= 1) Disappear();
}

void Shell::ShowFlight() {
  RectTransform& rectTransform = Owner().GetRectTransform();
  rectTransform.SetAnchoredPosition(Lerp(startPos, targetPos, time).XY());
  // The scale falls from 0.7 at the muzzle to 0.7 * (1 - 0.4) = 0.42 at time 1.
  rectTransform.SetLocalScale(kOne * (kMuzzleScale * (1 - kShrinkage * time)));
}

void Shell::OnContactStay3D(Collider3D& other) {
  const Ref<Squirrel> squirrel = other.GetComponentInParent<Squirrel>();
  // Contact is reported for as long as it lasts; `die`, which Die sets below, makes a squirrel
  // count only once.
  if (!squirrel || squirrel->die) return;
  const float height = GetTransform().Position().y - squirrel->GetTransform().Position().y;
  if (height > kLowestHit && height < kHighestHit) {
    UISquirrel::instance->HitSquirrel(*squirrel);
    squirrel->Die();
  }
}

}  // namespace velkor
