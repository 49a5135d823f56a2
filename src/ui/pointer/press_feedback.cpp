/*
 * Answers presses and clicks on an object with script callbacks, a shown object, a change of scale
 * or a sound. ButtonScale subscribes to an event trigger when it starts, while the others are
 * called through the handler interfaces they implement.
 */
#include "ui/pointer/press_feedback.h"

#include "frame/boot/app_boot.h"
#include "frame/utils/sound_moudule.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/pointer/event_trigger.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "ui/call_if_set.h"

namespace velkor {

void PressComponent::Describe(TypeBuilder<PressComponent>& type) {
  type.Base<Component>()
      .Field<&PressComponent::onDown>("onDown", Scripted)
      .Field<&PressComponent::onUp>("onUp", Scripted);
}

void PressComponent::OnPointerDown(const PointerEventData&) {
  CallIfSet(onDown);
}

void PressComponent::OnPointerUp(const PointerEventData&) {
  // Leaving the object lands here as well, so a press that is let go and then left calls onUp
  // twice.
  CallIfSet(onUp);
}

void ButtonPressShow::Describe(TypeBuilder<ButtonPressShow>& type) {
  type.Base<Component>().Field<&ButtonPressShow::content>("content", Stored);
}

void ButtonPressShow::Show(bool isShown) const {
  if (content) content->SetActive(isShown);
}

void ButtonScale::Describe(TypeBuilder<ButtonScale>& type) {
  type.Base<Component>()
      .Field<&ButtonScale::scaleTarget>("scaleTarget", Stored)
      .Field<&ButtonScale::scale>("scale", Stored);
}

void ButtonScale::OnStart() {
  if (!scaleTarget) scaleTarget = GetTransform();
  // Read once and copied into both handlers. Each press scales from this value, so a second one
  // without a release gives 0.8 again and not 0.64.
  const Vector3 oldScale = scaleTarget->LocalScale();
  EventTrigger& trigger = *Owner().GetOrAddComponent<EventTrigger>();
  trigger.On(PointerEventType::Down).Subscribe(*this, [this, oldScale](const PointerEventData&) {
    scaleTarget->SetLocalScale(oldScale * scale);
  });
  trigger.On(PointerEventType::Up).Subscribe(*this, [this, oldScale](const PointerEventData&) {
    // This puts back the scale from the start, and so overwrites a change that something else made
    // since.
    scaleTarget->SetLocalScale(oldScale);
  });
}

void ClickSound::Describe(TypeBuilder<ClickSound>& type) {
  type.Base<Component>().Field<&ClickSound::play>("play", Stored);
}

void ClickSound::OnPointerClick(const PointerEventData&) {
  // Without a clip the click stays silent.
  if (play) AppBoot::instance->sound->PlaySoundEffect(play);
}

}  // namespace velkor
