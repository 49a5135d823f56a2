/*
 * Walks the objects below a canvas, parents before children, and lists their graphics in drawing
 * order. The alpha, pointer setting and masks in force are passed down by value, so a branch
 * cannot affect its siblings.
 */
#include "platform/canvas/canvas_content.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/find_running.h"
#include "platform/canvas/mask.h"

namespace velkor {
namespace {

void ApplyGroup(const SceneObject& object, CanvasContent::Surroundings& surroundings) {
  if (const auto* group = FindRunning<CanvasGroup>(object)) {
    surroundings.alpha *= group->Alpha();
    surroundings.takesPointers &= group->blocksRaycasts;
  }
}

bool IsDrawnWithParent(const SceneObject& object) {
  if (!object.IsActive()) return false;
  const Ref<Canvas> canvas = object.GetComponent<Canvas>();
  // A nested canvas that overrides sorting is left out with all below it, and so is one that is
  // not running.
  return !canvas || (canvas->IsRunning() && !canvas->overrideSorting);
}

}  // namespace

CanvasContent::CanvasContent(const Canvas& canvas) {
  Surroundings surroundings;
  // Starts above the canvas because `Collect` applies the canvas's own group; counting it twice
  // would turn an alpha of 0.5 into 0.25.
  for (const SceneObject* above = canvas.Owner().Parent(); above; above = above->Parent()) {
    ApplyGroup(*above, surroundings);
  }
  Collect(canvas.Owner(), surroundings);
}

void CanvasContent::Collect(const SceneObject& object, Surroundings surroundings) {
  ApplyGroup(object, surroundings);
  const auto* mask = FindRunning<Mask>(object);
  if (auto* graphic = FindRunning<Graphic>(object)) {
    items.push_back({surroundings, graphic});
    // Hides just this item, not the children, and keeps it in the list.
    if (mask && !mask->showGraphic) items.back().alpha = 0;
  }

  if (const RectTransform* rect = mask ? object.GetTransform().AsRect() : nullptr) {
    // Extends a copy, so siblings keep the shorter set. The first mask makes set 1 with one
    // rectangle, and one nested in it makes set 2 with both.
    std::vector<const RectTransform*> masks = maskSets[surroundings.masks];
    masks.push_back(rect);
    surroundings.masks = static_cast<int>(maskSets.size());
    maskSets.push_back(std::move(masks));
  }
  for (const auto& child : object.Children()) {
    if (IsDrawnWithParent(*child)) Collect(*child, surroundings);
  }
}

}  // namespace velkor
