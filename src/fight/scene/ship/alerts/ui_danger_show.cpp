/*
 * Makes gradients pulse by writing a new alpha into one of their end colours on each frame. The
 * phase counts from the moment the component was enabled, so the blink starts from the same point
 * each time.
 */
#include "fight/scene/ship/alerts/ui_danger_show.h"

#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "ui/mesh_effects/ui_gradient.h"

namespace velkor {
namespace {

constexpr float kPhaseWrap = 180;  // Radians, so the blink skips a little at each wrap.
constexpr float kMaxAlpha = 0.5f;

// `end` picks which colour to change, so one loop serves both lists. Only its alpha is written,
// and the hue stays as it was set.
void SetAlpha(const std::vector<Ref<UIGradient>>& gradients, Color32 UIGradient::*end,
              float alpha) {
  for (const Ref<UIGradient> gradient : gradients) {
    if (!gradient) continue;
    ((*gradient).*end).a = Color32::From(kWhite.WithAlpha(alpha)).a;
    // A gradient is only redrawn when it is switched.
    gradient->SetEnabled(false);
    gradient->SetEnabled(true);
  }
}

}  // namespace

void UIDangerShow::Describe(TypeBuilder<UIDangerShow>& type) {
  type.Base<Component>()
      .Field<&UIDangerShow::arrUI1>("arrUI1", Stored)
      .Field<&UIDangerShow::arrUI2>("arrUI2", Stored)
      .Field<&UIDangerShow::time>("time", Stored);
}

void UIDangerShow::OnEnable() {
  _time = Time::Now();
}

void UIDangerShow::OnFrame() {
  const float phase = std::fmod((Time::Now() - _time) * time, kPhaseWrap);
  // Brings the sine from -1..1 to 0..1 and then halves it: phase 0 gives an alpha of 0.25, and the
  // peak gives 0.5.
  const float alpha = (0.5f + 0.5f * std::sin(phase)) * kMaxAlpha;
  SetAlpha(arrUI1, &UIGradient::topColor, alpha);
  SetAlpha(arrUI2, &UIGradient::bottomColor, alpha);
}

}  // namespace velkor
