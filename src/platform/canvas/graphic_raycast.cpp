/*
 * Finds which graphics lie under a screen point. Canvases that show there are put in drawing
 * order, their items are tested one by one against their own rectangle and their masks, and the
 * collected hits are reversed at the end.
 */
#include "platform/canvas/graphic_raycast.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_content.h"
#include "platform/canvas/screen_points.h"
#include "platform/render/camera.h"
#include "platform/render/running.h"

namespace velkor {
namespace {

bool Shows(const Canvas& canvas, Vector2 point) {
  // A canvas that does not sort itself is left out here.
  if (!canvas.SortsItself()) return false;
  const Ref<Camera> camera = canvas.EventCamera();
  if (!camera) return canvas.IsOverlay();
  return camera->IsRunning() && canvas.IsSeenBy(*camera) && camera->PixelRect().Contains(point);
}

/// The canvases that show at a point, in the order in which they are drawn.
std::vector<Ref<Canvas>> CanvasesAt(Vector2 point) {
  std::vector<Ref<Canvas>> canvases = Running<Canvas>::All();
  std::erase_if(canvases, [&](Ref<Canvas> canvas) { return !Shows(*canvas, point); });

  // From the least telling key to the most.
  std::ranges::stable_sort(canvases, SortsBefore, [](Ref<Canvas> canvas) {
    const Ref<Camera> camera = canvas->EventCamera();
    // Negated, so that the farther canvas comes first: a distance of 10 gives -10, ahead of -5 for
    // a distance of 5.
    return camera ? -camera->WorldToViewportPoint(canvas->SortPoint()).z : 0;
  });
  std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) { return canvas->sortingOrder; });
  // Being last, this stable sort decides first; sortingOrder settles equal depths, and distance
  // settles what is still equal. Canvases without a camera get infinity and so end up on top.
  std::ranges::stable_sort(canvases, SortsBefore, [](Ref<Canvas> canvas) {
    const Ref<Camera> camera = canvas->EventCamera();
    return camera ? camera->depth : kInfinity;
  });
  return canvases;
}

}  // namespace

std::vector<GraphicHit> RaycastGraphics(Vector2 screenPoint) {
  std::vector<GraphicHit> hits;
  for (const Ref<Canvas> canvas : CanvasesAt(screenPoint)) {
    const Ref<Camera> camera = canvas->EventCamera();
    const auto isUnderPoint = [&](const RectTransform* rect) {
      return rect && ScreenPoints::IsInside(*rect, screenPoint, camera);
    };

    const CanvasContent content(*canvas);
    for (const CanvasContent::Item& item : content.items) {
      // An item with an empty mask set passes the mask test.
      if (item.takesPointers && item.graphic->raycastTarget &&
          isUnderPoint(item.graphic->GetTransform().AsRect()) &&
          std::ranges::all_of(content.maskSets[item.masks], isUnderPoint)) {
        hits.push_back({item.graphic, camera});
      }
    }
  }
  // Later items are drawn over earlier ones, so the last one found is the topmost.
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace velkor
