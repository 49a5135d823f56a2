/*
 * Gives a ship the defaults that its kinds can override: shots leave and land at its own position,
 * and a monster stands for it in the rules. Sink is the shared ending, which changes the time
 * scale of the whole engine, so OnDestroy puts that back to 1.
 */
#include "fight/scene/duel/fight_ship.h"

#include "fight/engine/duel/role_kinds.h"
#include "fight/scene/fight_bundles.h"
#include "frame/load/load_tools.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr float kMissAlong = 10;
constexpr float kMissAcross = 5;
constexpr float kMissScatter = 2;
constexpr float kSlowMotionSeconds = 3;

/// At least `clearance` from zero, on either side.
float DrawMissOffset(float clearance) {
  // With a clearance of 10, a scatter of 1.5 gives 11.5 and one of -1.5 gives -11.5.
  const float scatter = Random::Range(-kMissScatter, kMissScatter);
  return scatter + clearance * Sign(scatter);
}

}  // namespace

void FightShip::Describe(TypeBuilder<FightShip>& type) {
  type.Base<Component>().Field<&FightShip::playerId>("playerId", Stored);
}

Vector3 FightShip::GetWeaponPosition(int /*index*/) const {
  return GetTransform().Position();
}

Vector3 FightShip::GetBallPosition(int /*index*/) const {
  return GetTransform().Position();
}

Vector3 FightShip::GetRandomMissPosition() const {
  // This lands 10 to 12 units away along x and 5 to 7 along z, at the ship's own height, with the
  // sides drawn separately.
  return GetTransform().Position() +
         Vector3{DrawMissOffset(kMissAlong), 0, DrawMissOffset(kMissAcross)};
}

Ref<SceneObject> FightShip::GetHitPrefab() const {
  return LoadTools::LoadPrefab(FightBundle::kItems, "EnemyFire");
}

Ref<SceneObject> FightShip::GetMissPrefab() const {
  return LoadTools::LoadPrefab(FightBundle::kItems, "Enemy_Miss0Hit");
}

std::shared_ptr<FightCompositeRole> FightShip::CreateComposite(
    const std::string& id, const FightAttributionShip& attribute, const std::string& targetId,
    float hpBound) {
  return std::make_shared<FightCompositeMonster>(id, attribute, targetId, hpBound);
}

void FightShip::Sink(Vector3 drift, float seconds) {
  Time::SetScale(0);
  // Unscaled, because at a scale of 0 a tween on scaled time would not advance and the clock would
  // never start again.
  Tweens::Value(*this, 0.0f, 1.0f, kSlowMotionSeconds, &Time::SetScale)
      .Eased(Ease::InSine)
      .Unscaled();

  const Ref<Transform> parent = GetTransform().Parent();
  // Without a parent there is still the slow motion, but no drift and no hiding.
  if (!parent) return;
  Tweens::LocalMoveBy(*parent, drift, seconds)
      .Eased(Ease::Linear)
      .OnComplete(*this, &FightShip::HideSiblings);
}

void FightShip::HideSiblings() {
  // Needs a parent; Sink sets this callback only after finding one. The ship itself stays active.
  for (const Ref<Transform> sibling : GetTransform().Parent()->Children()) {
    if (sibling.Get() != &GetTransform()) sibling->Owner().SetActive(false);
  }
}

// It may go in the middle of its slow motion.
void FightShip::OnDestroy() {
  Time::SetScale(1);
}

}  // namespace velkor
