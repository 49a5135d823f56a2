/*
 * Drives the fill amount of the image on the same object. The progress bar changes the amount step
 * by step and keeps no copy of it, while the cooldown works it out afresh from the clock in each
 * frame.
 */
#include "ui/motion/fills.h"

#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace velkor {

void YarlImgProgressBar::Describe(TypeBuilder<YarlImgProgressBar>& type) {
  type.Base<Component>()
      .Field<&YarlImgProgressBar::speed>("speed", Stored | Scripted)
      .Property<&YarlImgProgressBar::Value, &YarlImgProgressBar::SetValue>("value", Scripted)
      .Method<&YarlImgProgressBar::SetSpeed>("SetSpeed", Scripted)
      .Method<&YarlImgProgressBar::TweenValue>("TweenValue", Scripted);
}

float YarlImgProgressBar::Value() const {
  return GetComponent<Image>()->FillAmount();
}

void YarlImgProgressBar::SetValue(float value) {
  GetComponent<Image>()->SetFillAmount(value);
}

void YarlImgProgressBar::TweenValue(float v, float time) {
  // Otherwise the old tween would go on writing the same fill as the new one.
  tweener.Kill();
  tweener = Tweens::Fill(*GetComponent<Image>(), v, time);
}

void YarlImgProgressBar::OnFrame() {
  // The step starts from what the image shows, so it adds to whatever a tween or SetValue left
  // there.
  if (speed != 0) SetValue(Value() + speed * Time::Delta());
}

void SkillIconFill::Describe(TypeBuilder<SkillIconFill>& type) {
  type.Base<Component>()
      .Field<&SkillIconFill::listInTime>("_listInTime", Stored)
      .Field<&SkillIconFill::listOutTime>("_listOutTime", Stored)
      .Method<&SkillIconFill::SetTime>("SetTime", Scripted);
}

void SkillIconFill::SetTime(float time, float duation) {
  endTime = time;
  duration = duation;
  // OnFrame touches the lists only after the end, so the objects for a new cooldown have to be
  // switched here.
  UpdateLists();
}

void SkillIconFill::OnFrame() {
  // The share still to go: with the end at 20 and a duration of 10, time 14 gives 0.6. A duration
  // of 0 must not be divided by.
  GetComponent<Image>()->SetFillAmount(duration > 0 ? (endTime - Time::Now()) / duration : 0);
  if (HasEnded()) UpdateLists();
}

bool SkillIconFill::HasEnded() const {
  return Time::Now() > endTime;
}

void SkillIconFill::UpdateLists() const {
  const auto setActive = [](const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject> object : objects) {
      if (object) object->SetActive(active);
    }
  };
  setActive(listInTime, !HasEnded());
  setActive(listOutTime, HasEnded());
}

}  // namespace velkor
