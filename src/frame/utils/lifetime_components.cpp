/*
 * Small components tied to the start, the frames or the end of the object they sit on.
 */
#include "frame/utils/lifetime_components.h"

#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {

void EmptyComponent::Describe(TypeBuilder<EmptyComponent>& type) {
  type.Base<Component>();
}

void DontDestroyComponent::Describe(TypeBuilder<DontDestroyComponent>& type) {
  type.Base<Component>();
}

void DelayDestroyComponent::Describe(TypeBuilder<DelayDestroyComponent>& type) {
  type.Base<Component>().Field<&DelayDestroyComponent::time>("time", Stored | Scripted);
}

void DelayDestroyComponent::OnStart() {
  startTime = Time::Now();
}

void DelayDestroyComponent::OnFrame() {
  // The clock must pass `time`, not just reach it, so even 0 lets the starting instant go by.
  if (Time::Now() - startTime > time) Destroy(Owner());
}

void DestroyCallbackComponent::Describe(TypeBuilder<DestroyCallbackComponent>& type) {
  type.Base<Component>().Method<&DestroyCallbackComponent::SetCall>("SetCall", Scripted);
}

void DestroyCallbackComponent::OnDestroy() {
  // Emptied before the call, so the action runs at most once even if it leads back here.
  if (const auto call = std::exchange(action, nullptr)) call();
}

}  // namespace velkor
