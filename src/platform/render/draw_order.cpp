/*
 * Lists the drawables for one camera or for the overlays, sorts them and has each draw into the
 * list. Both listings start `items` and `isInOrder` afresh, fill them through `Add` and end in
 * `DrawItems`.
 */
#include "platform/render/draw_order.h"

#include <algorithm>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/shader.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

/// False when it is at no real place, or scaled down to a line or a point.
bool HasArea(const Matrix& toWorld) {
  // Two axes suffice, since a flat thing scaled by (1, 1, 0) still shows; (1, 0, 0) leaves a line.
  // A NaN axis does not count.
  int axes = 0;
  for (int axis = 0; axis < 3; ++axis) {
    axes += toWorld.Column(axis).SqrLength() > 0;
  }
  return axes >= 2 && toWorld.Column(3).IsFinite();
}

}  // namespace

/// Whether `a` draws before `b`; what ties keeps the order of listing.
struct DrawOrder::Precedes {
  bool operator()(const Item& a, const Item& b) const {
    // False sorts before true, so solid things come first. They all have nearness 0 and
    // transparent ones key 0, so those fields tie where they do not apply.
    const auto rank = [](const Item& item) {
      return std::tie(item.isTransparent, item.sortingOrder, item.queue, item.nearness,
                      item.sortKey);
    };
    return rank(a) < rank(b);
  }
};

void DrawOrder::ListScene(const Camera& camera, DrawList& list) {
  const View view = camera.GetView();
  list.Begin(view);
  items.clear();
  isInOrder = true;
  const Vector3 forward = view.rotation * kForward;
  for (Drawable* drawable : World::Get<Drawables>().All()) {
    if (drawable && !drawable->IsOverlay() && drawable->IsSeenBy(camera) &&
        HasArea(drawable->GetTransform().LocalToWorld())) {
      AddPasses(*drawable, view.position, forward);
    }
  }
  DrawItems(list);
}

void DrawOrder::ListOverlays(Vector2 screenSize, DrawList& list) {
  list.Begin(View::Flat(screenSize));
  items.clear();
  isInOrder = true;
  for (Drawable* drawable : World::Get<Drawables>().All()) {
    if (drawable && drawable->IsOverlay()) {
      // The other ranked fields keep their defaults, so `sortingOrder` alone decides.
      Add({.sortingOrder = drawable->sortingOrder, .drawable = drawable});
    }
  }
  DrawItems(list);
}

[[gnu::always_inline]] inline void DrawOrder::Add(const Item& item) {
  if (isInOrder && !items.empty() && Precedes()(item, items.back())) isInOrder = false;
  items.push_back(item);
}

void DrawOrder::AddPasses(Drawable& drawable, Vector3 eye, Vector3 forward) {
  for (int pass = 0, count = drawable.PassCount(); pass < count; ++pass) {
    Item item{.sortingOrder = drawable.sortingOrder,
              .queue = drawable.QueueOf(pass),
              .drawable = &drawable,
              .pass = pass};
    item.isTransparent = item.queue > RenderQueue::kLastOpaque;
    if (item.isTransparent) {
      // Minus the distance ahead: 10 away gives -10 and 2 away gives -2, so the farther draws
      // first.
      item.nearness = Dot(eye - drawable.SortPoint(), forward);
      // A NaN would break the strict ordering that the sort requires.
      if (std::isnan(item.nearness)) return;
    } else {
      item.sortKey = drawable.SortKey().Key();
    }
    Add(item);
  }
}

void DrawOrder::DrawItems(DrawList& list) {
  // Sorting what is in order would change nothing, since the sort is stable.
  if (!isInOrder) std::stable_sort(items.begin(), items.end(), Precedes());
  for (const Item& item : items) {
    Guarded([&] { item.drawable->Draw(list, item.pass); });
  }
}

}  // namespace velkor
