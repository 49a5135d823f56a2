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
  int axes = 0;
  for (int axis = 0; axis < 3; ++axis) {
    axes += toWorld.Column(axis).SqrLength() > 0;
  }
  return axes >= 2 && toWorld.Column(3).IsFinite();
}

}  // namespace

bool DrawOrder::Item::operator<(const Item& other) const {
  const auto rank = [](const Item& item) {
    return std::tie(item.isTransparent, item.sortingOrder, item.queue, item.nearness, item.sortKey);
  };
  return rank(*this) < rank(other);
}

void DrawOrder::ListScene(const Camera& camera, DrawList& list) {
  const View view = camera.GetView();
  list.Begin(view);
  items.clear();
  const Vector3 forward = view.rotation * kForward;
  for (const Ref<Drawable> entry : World::Get<Drawables>().All()) {
    Drawable& drawable = *entry;
    if (!drawable.IsOverlay() && drawable.IsSeenBy(camera) &&
        HasArea(drawable.GetTransform().LocalToWorld())) {
      AddPasses(drawable, view.position, forward);
    }
  }
  DrawItems(list);
}

void DrawOrder::ListOverlays(Vector2 screenSize, DrawList& list) {
  list.Begin(View::Flat(screenSize));
  items.clear();
  for (const Ref<Drawable> drawable : World::Get<Drawables>().All()) {
    if (drawable->IsOverlay())
      items.push_back({.sortingOrder = drawable->sortingOrder, .drawable = drawable});
  }
  DrawItems(list);
}

void DrawOrder::AddPasses(Drawable& drawable, Vector3 eye, Vector3 forward) {
  for (int pass = 0, count = drawable.PassCount(); pass < count; ++pass) {
    Item item{.sortingOrder = drawable.sortingOrder,
              .queue = drawable.QueueOf(pass),
              .drawable = drawable,
              .pass = pass};
    item.isTransparent = item.queue > RenderQueue::kLastOpaque;
    if (item.isTransparent) {
      item.nearness = Dot(eye - drawable.SortPoint(), forward);
      if (std::isnan(item.nearness)) return;
    } else {
      item.sortKey = drawable.SortKey().Key();
    }
    items.push_back(item);
  }
}

void DrawOrder::DrawItems(DrawList& list) {
  if (!std::is_sorted(items.begin(), items.end())) std::stable_sort(items.begin(), items.end());
  for (const Item& item : items) {
    if (Drawable* drawable = item.drawable.Get()) Guarded([&] { drawable->Draw(list, item.pass); });
  }
}

}  // namespace velkor
