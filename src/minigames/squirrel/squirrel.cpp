/*
 * Runs a squirrel along its runway and plays its death, with two flags that tell others where it
 * stands. `die` stops further hits at once, while `use` stays set until the squirrel is hidden and
 * may be collected for reuse. The owner sets `moveDir` and `moveSpeed` before StartMove.
 */
#include "minigames/squirrel/squirrel.h"

#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/device.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr char kDeathAnimation[] = "death";

float SignOf(Squirrel::Direction direction) {
  return direction == Squirrel::Direction::Right ? 1 : -1;
}

}  // namespace

void Squirrel::Describe(TypeBuilder<Squirrel>& type) {
  type.Base<Component>();
}

Squirrel::Direction Squirrel::RandomDirection() {
  return Random::Range(0, 2) == 0 ? Direction::Right : Direction::Left;
}

void Squirrel::OnWake() {
  skeSquirrel = GetComponentInChildren<SkeletonGraphic>();
  skeSquirrel->completed.Subscribe(*this, &Squirrel::OnAnimationCompleted);
}

void Squirrel::StartMove() {
  use = true;
  die = false;
  startMove = true;
  Face(moveDir);
  skeSquirrel->SetAnimation(0, "run", true);
}

void Squirrel::Die() {
  die = true;
  // Only the skeleton turns: OnFrame still moves the squirrel by `moveDir` until the death
  // animation completes.
  Face(RandomDirection());
  skeSquirrel->SetAnimation(0, kDeathAnimation, false);
}

void Squirrel::OnFrame() {
  if (!startMove) return;
  GetTransform().Translate(kRight * (SignOf(moveDir) * moveSpeed * Time::Delta()));
  // The limit is a whole screen width to either side of the parent's origin: at a width of 1080,
  // the run ends beyond 1080 or -1080.
  if (std::abs(GetTransform().LocalPosition().x) > World::Get<Device>().ScreenSize().x) LeavePlay();
}

void Squirrel::OnAnimationCompleted(const CompletedAnimation& animation) {
  if (animation.name == kDeathAnimation) LeavePlay();
}

void Squirrel::Face(Direction direction) {
  Transform& skeleton = skeSquirrel->GetTransform();
  Vector3 scale = skeleton.LocalScale();
  // Dropping the old sign first makes repeated calls harmless: -1.5 faced right becomes 1.5, and
  // stays so.
  scale.x = std::abs(scale.x) * SignOf(direction);
  skeleton.SetLocalScale(scale);
}

void Squirrel::LeavePlay() {
  use = false;
  // One that ran off unhurt is marked too, so that a shell ignores it.
  die = true;
  Owner().SetActive(false);
}

}  // namespace velkor
