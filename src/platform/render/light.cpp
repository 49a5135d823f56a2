/*
 * Keeps the enabled lights in a shared list and turns the last of them into the lighting that
 * drawing uses. With no light in the list, `Current` gives a default `Lighting`.
 */
#include "platform/render/light.h"

#include "platform/core/type_builder.h"
#include "platform/render/running.h"
#include "platform/scene/transform.h"

namespace velkor {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Base<Component>()
      .Field<&Light::color>("color", Stored | Scripted)
      .Field<&Light::intensity>("intensity", Stored | Scripted)
      .Field<&Light::ambient>("ambient", Stored | Scripted);
}

Lighting Light::Current() {
  const std::vector<Ref<Light>> lights = Running<Light>::All();
  if (lights.empty()) return {};
  const Light& light = *lights.back();
  // The direction is turned round because shaders are given the way towards the light. `intensity`
  // scales the direct colour but not the ambient one.
  return {-light.GetTransform().Forward(), light.color * light.intensity, light.ambient};
}

void Light::OnEnable() {
  Running<Light>::Add(*this);
}

void Light::OnDisable() {
  Running<Light>::Remove(*this);
}

}  // namespace velkor
