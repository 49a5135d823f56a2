/*
 * Drives a bar's fill from a start value and a rate: from 0.5 at 0.2 a second it is full after 2.5
 * seconds.
 */
#include "sea/map/overlays/battlemap_slider.h"

#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {

void BattlemapSlider::Describe(TypeBuilder<BattlemapSlider>& type) {
  type.Base<Component>()
      .Field<&BattlemapSlider::imgSlider>("imgSlider", Stored | Scripted)
      .Method<&BattlemapSlider::SetData>("SetData", Scripted);
}

void BattlemapSlider::SetData(float prograss, float increase) {
  imgSlider->SetFillAmount(prograss);
  _increase = increase;
}

void BattlemapSlider::OnFrame() {
  // Frames without an image are skipped, whereas `SetData` needs it to be there.
  if (imgSlider) imgSlider->SetFillAmount(imgSlider->FillAmount() + Time::Delta() * _increase);
}

}  // namespace velkor
