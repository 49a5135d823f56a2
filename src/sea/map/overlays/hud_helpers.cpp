/*
 * Adjusts objects by their place or by the camera: a scale from depth, a rotation copied from the
 * sea camera and an alpha from height. Each component works alone and, apart from a `HudScale`
 * without `update`, sets its value again in every frame.
 */
#include "sea/map/overlays/hud_helpers.h"

#include "platform/canvas/canvas_group.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr float kHudScaleOneUnitAway = 50;
constexpr float kDimmedAboveY = 400;
constexpr float kDimmedAlpha = 0.7f;

}  // namespace

void HudScale::Describe(TypeBuilder<HudScale>& type) {
  type.Base<Component>()
      .Field<&HudScale::rate>("rate", Stored)
      .Field<&HudScale::update>("update", Stored);
}

void HudScale::OnFrame() {
  if (update) Rescale();
}

void HudScale::Rescale() {
  // With a `rate` of 1.47, a z of -48.53 gives a divisor of 50 and so a scale of 1, and -98.53
  // gives a half.
  GetTransform().SetLocalScale(kOne *
                               (kHudScaleOneUnitAway / (rate - GetTransform().Position().z)));
}

void Billboard::Describe(TypeBuilder<Billboard>& type) {
  type.Base<Component>();
}

void Billboard::OnFrame() {
  if (!BattleMap::instance) return;
  GetTransform().SetRotation(BattleMap::instance->cameraSea->GetTransform().Rotation());
}

void TaskTalkAhpla::Describe(TypeBuilder<TaskTalkAhpla>& type) {
  type.Base<Component>().Field<&TaskTalkAhpla::canvas>("canvas", Stored);
}

void TaskTalkAhpla::OnFrame() {
  // The limit itself still counts as low: at a y of exactly 400 the bubble is opaque.
  canvas->SetAlpha(GetTransform().Position().y > kDimmedAboveY ? kDimmedAlpha : 1);
}

}  // namespace velkor
