/*
 * On start, switches off the first enabled listener it finds on another object and remembers it,
 * then switches that one back on when destroyed; if it found none, there is nothing to restore.
 */
#include "frame/utils/audio_listener_change.h"

#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"

namespace velkor {

void AudioListenerChange::Describe(TypeBuilder<AudioListenerChange>& type) {
  type.Base<Component>();
}

void AudioListenerChange::OnStart() {
  for (const Ref<AudioListener> listener : SceneObject::FindAll<AudioListener>()) {
    if (&listener->Owner() == &Owner() || !listener->IsEnabled()) continue;
    listener->SetEnabled(false);
    replaced = listener;
    return;
  }
}

void AudioListenerChange::OnDestroy() {
  if (replaced) replaced->SetEnabled(true);
}

}  // namespace velkor
