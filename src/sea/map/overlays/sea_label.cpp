/*
 * Tilts a label like the sea camera, moves it from its point towards the eye and, if asked, scales
 * it with the camera's distance.
 */
#include "sea/map/overlays/sea_label.h"

#include "frame/utils/tools.h"
#include "platform/core/type_builder.h"

namespace velkor {

void SeaLabel::Describe(TypeBuilder<SeaLabel>& type) {
  type.Base<Component>()
      .Field<&SeaLabel::updateScale>("updateScale", Stored)
      .Field<&SeaLabel::rate>("rate", Stored)
      .Field<&SeaLabel::height>("height", Stored);
}

void SeaLabel::StandOver(Vector3 point) {
  if (!seaCamera) return;
  const Vector3 eye = seaCamera->Position();
  const float tilt = seaCamera->EulerAngles().x;

  Transform& transform = GetTransform();
  transform.SetEulerAngles({tilt, 0, 0});
  transform.SetPosition(Tools::CalculatePosOffest(point, eye, height));
  if (updateScale) {
    // The distance is taken along the view axis to the plane z = 0: from a z of -10 with a tilt of
    // 60 degrees it is 20, so a `rate` of 0.125 gives a scale of 2.5.
    transform.SetLocalScale(kOne * (rate * std::abs(eye.z / std::cos(tilt * kDegToRad))));
  }
}

}  // namespace velkor
