/*
 * Numbers the cells at the start and, on a click, casts a ray from the pointer to find the cell
 * and sends its number to the scripts. The numbers are given once, so cells added later keep index
 * 0.
 */
#include "minigames/treasure/ui_treasure.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/canvas/canvas.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

void SeaTreasureCell::Describe(TypeBuilder<SeaTreasureCell>& type) {
  type.Base<Component>();
}

void UITreasure::Describe(TypeBuilder<UITreasure>& type) {
  type.Base<Component>()
      .Field<&UITreasure::cellNode>("cellNode", Stored)
      .Method<&UITreasure::SeaTreasureCellClick>("SeaTreasureCellClick", Named);
}

void UITreasure::OnStart() {
  int index = 0;
  for (const Ref<SeaTreasureCell> cell : cellNode->GetComponentsInChildren<SeaTreasureCell>()) {
    cell->index = index++;
  }
}

void UITreasure::SeaTreasureCellClick() {
  const Ref<Camera> camera = GetComponentInParent<Canvas>()->EventCamera();
  if (!camera) throw Error("UITreasure: its canvas has no camera");

  const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  // The ray of an orthographic camera that looks along z has no x or y direction, so this tests a
  // single point.
  for (const Hit2D& hit : Physics::CastRay2D(ray.origin.XY(), ray.direction.XY())) {
    // Colliders without a cell are passed over, and the first cell ends the search. If there is
    // none, no event is sent.
    if (const auto cell = hit.collider->GetComponent<SeaTreasureCell>()) {
      return AppBoot::instance->slua->SendEvent("TreasureCellClick", std::to_string(cell->index));
    }
  }
}

}  // namespace velkor
