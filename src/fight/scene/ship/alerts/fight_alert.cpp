/*
 * Holds what the deck alerts share: loading a template under the fight's root UI, setting signs,
 * filling the ring and swinging the needle. Derived alerts set the times and call ShowProgress and
 * SwingNeedle from their own frame step, as nothing here does so by itself.
 */
#include "fight/scene/ship/alerts/fight_alert.h"

#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "frame/load/load_tools.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kSwingDegrees = 22;

}  // namespace

void FightAlert::Describe(TypeBuilder<FightAlert>& type) {
  type.Base<Component>()
      .Field<&FightAlert::objZone>("objZone", Stored)
      .Field<&FightAlert::tfArea>("tfArea", Stored)
      .Field<&FightAlert::tfFinger>("tfFinger", Stored)
      .Field<&FightAlert::img>("img", Stored)
      .Field<&FightAlert::icon>("icon", Stored)
      .Field<&FightAlert::speed>("speed", Stored);
}

Ref<SceneObject> FightAlert::LoadOverlay(const std::string& name, Vector3 position) {
  const Ref<SceneObject> object =
      LoadTools::LoadGameObject(FightBundle::kScene, name, Fight3D::instance->rootUI->Owner());
  if (object) object->GetTransform().SetPosition(position);
  return object;
}

void FightAlert::OnWake() {
  if (objZone) objZone->SetActive(false);
}

void FightAlert::ShowSign(Image& image, const std::string& name) {
  image.SetSprite(LoadTools::LoadAtlasSprite(FightBundle::kAlertSigns, name));
}

void FightAlert::ShowSignOf(ShipEvent event) {
  if (event == ShipEvent::Fire) ShowSign(*icon, "New_sign_fire");
  if (event == ShipEvent::Leak) ShowSign(*icon, "New_sign_leaking");
}

void FightAlert::ShowProgress(float from) {
  // With `from` at 10 and `endTime` at 14, a clock of 11 fills a quarter of the ring.
  img->SetFillAmount(InverseLerp(from, endTime, Fight3D::Now()));
}

void FightAlert::SwingNeedle() {
  if (!tfFinger) return;
  // The sine keeps the needle within 22 degrees of upright on either side. At a speed of 2, a full
  // swing there and back takes about 3.1 seconds.
  const float swing = std::sin(startOffset + Time::Unscaled() * speed);
  tfFinger->SetLocalEulerAngles({0, 0, kSwingDegrees * swing});
}

}  // namespace velkor
