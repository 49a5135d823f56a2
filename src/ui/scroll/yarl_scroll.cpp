/*
 * Shows a long list through a few live items, laid out along the one axis that a subclass defines
 * through its conversions. Refresh refills the items from startIndex until the view is full; each
 * later move adds or removes items at both ends. Removed items wait in poolFree and are used again
 * before new ones are made. Init has to run before anything is filled, since it finds the template
 * and the row size. While a script may be running, isFilling holds back both refreshing and
 * recycling.
 */
#include "ui/scroll/yarl_scroll.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/scene/rect_transform.h"
#include "platform/tween/tweens.h"
#include "ui/call_if_set.h"

namespace velkor {
namespace {

/// Bounds the work of one move.
constexpr int kMaxPasses = 5;
/// Bounds that of a refresh, should the template have no size or the content be far off.
constexpr size_t kMaxLiveItems = 2000;
/// Keeps a wild jump from making row numbers overflow.
constexpr int kFarthestRow = 1 << 30;

// Rounds to two decimals, so 12.346 becomes 12.35.
float ToHundredths(float value) {
  return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

}  // namespace

void YarlScroll::Describe(TypeBuilder<YarlScroll>& type) {
  type.Base<ScrollView>()
      .Field<&YarlScroll::dataCount>("dataCount", Stored | Scripted)
      .Field<&YarlScroll::useObjectPool>("useObjectPool", Stored | Scripted)
      .Field<&YarlScroll::renderHandler>("renderHandler", Scripted)
      .Field<&YarlScroll::endDragHandler>("endDragHandler", Scripted)
      .Method<&YarlScroll::GetPrefab>("GetPrefab", Scripted)
      .Method<&YarlScroll::SetCount>("SetCount", Scripted)
      .Method<&YarlScroll::SetCountAndPos>("SetCountAndPos", Scripted)
      .Method<&YarlScroll::SetCountAndResetPos>("SetCountAndResetPos", Scripted)
      .Method<&YarlScroll::Refresh>("Refresh", Scripted)
      .Method<&YarlScroll::Scroll>("Scroll", Scripted)
      .Method<&YarlScroll::SwitchPosition>("SwitchPosition", Scripted)
      .Method<&YarlScroll::SetContentPosition>("SetContentPosition", Scripted)
      .Method<&YarlScroll::OnScroll>("OnScroll", Scripted)
      .Method<&YarlScroll::OnEndDrag>("OnEndDrag", Scripted);
}

Ref<SceneObject> YarlScroll::GetPrefab() const {
  return prefabItem ? &prefabItem->Owner() : nullptr;
}

void YarlScroll::SetCount(int value) {
  dataCount = value;
  ResizeContent();
  Refresh();
}

void YarlScroll::SetCountAndPos(int value, Vector2 pos) {
  // The content moves first, because the refresh inside SetCount reads its place to tell how many
  // rows fill the view.
  content->SetAnchoredPosition(pos);
  SetCount(value);
}

void YarlScroll::SetCountAndResetPos(int value) {
  // Refresh starts at the first item's place, so that goes back to zero together with startIndex;
  // otherwise row 0 would appear where the old first row stood.
  if (!items.empty()) items.front()->SetAnchoredPosition({});
  startIndex = 0;
  SetCountAndPos(value, {});
}

void YarlScroll::Refresh() {
  // A call from within a handler only leaves a mark, and OnLateFrame refreshes later. Any other
  // call clears the mark, as it does the work now.
  needsRefresh = isFilling;
  if (isFilling || !prefabItem) return;

  for (const Ref<RectTransform> item : pool) {
    Hide(item);
  }
  // Read before the items are cleared, since this place anchors the whole refill.
  float place = items.empty() ? 0 : PlaceOf(items.front());
  while (!items.empty()) {
    RemoveFromItems(items.size() - 1);
  }
  // The list may have shrunk past its first live row: with startIndex at 40 and 30 rows left,
  // filling starts over from row 0 at place 0.
  if (startIndex >= dataCount) {
    startIndex = 0;
    place = 0;
  }
  for (int index = startIndex; index < dataCount && items.size() < kMaxLiveItems; ++index) {
    items.push_back(CreateItem(index, place));
    endIndex = index;
    place += itemSize;
    // With rows of 100, a view of 250 and the content at 0, rows 0, 1 and 2 are made: only after
    // the third does the place, now 300, pass the view's end.
    if (place + PlaceOf(content) > GetDimension(viewSize)) break;
  }
}

void YarlScroll::Scroll(Vector2 endPosition, float time) {
  // Each step of the tween becomes a wheel event for the distance still missing between the
  // content and the tweened position. It goes to the base class directly, because this class's own
  // OnScroll would kill the tween.
  tween = Tweens::Value(*this, content->AnchoredPosition(), endPosition, time, [this](Vector2 to) {
    const Vector2 step = GetVector(GetPos(to) - PlaceOf(content));
    PointerEventData wheel;
    wheel.scrollDelta = {step.x, -step.y};
    ScrollView::OnScroll(wheel);
  });
}

void YarlScroll::SwitchPosition(Vector2 position) {
  if (!prefabItem || items.empty()) return;
  const float distance = std::abs(GetPos(position));
  // The first item carries the new place over to the next Refresh, which starts filling from
  // there.
  items.front()->SetAnchoredPosition(GetVector(distance));
  content->SetAnchoredPosition(position);
  // A distance of 250 over rows of 100 gives row 2.
  startIndex = std::min(FloorToInt(distance / std::abs(itemSize)), kFarthestRow);
  StopMovement();
}

void YarlScroll::OnScroll(const PointerEventData& data) {
  ScrollView::OnScroll(data);
  tween.Kill();
}

void YarlScroll::OnEndDrag(const PointerEventData& data) {
  ScrollView::OnEndDrag(data);
  CallIfSet(endDragHandler);
}

// Keeps the content's first child as a hidden template and destroys the others.
void YarlScroll::Init() {
  if (!content) return;
  for (const Ref<Transform> child : content->Children()) {
    if (prefabItem) {
      Destroy(child->Owner());
    } else {
      prefabItem = child->Owner().GetRectTransform();
      child->Owner().SetActive(false);
    }
  }
  if (prefabItem) itemSize = GetDimension(prefabItem->SizeDelta());
  // A script may have set the count while the list was still hidden.
  if (dataCount > 0) ResizeContent();
}

void YarlScroll::OnStart() {
  // Until this runs the view has not been measured, so the rows are filled again right after it.
  viewSize = Owner().GetRectTransform().Size();
  Refresh();
}

void YarlScroll::OnLateFrame() {
  ScrollView::OnLateFrame();
  if (needsRefresh) Refresh();
}

void YarlScroll::SetContentAnchoredPosition(Vector2 position) {
  ScrollView::SetContentAnchoredPosition(position);
  const Vector2 last = contentLastAnchoredPosition;
  // A position unchanged since the last call is rounded to hundredths. It is recorded after the
  // rounding, so the next call compares with what the content really has.
  if (content->AnchoredPosition() == last) {
    content->SetAnchoredPosition({ToHundredths(last.x), ToHundredths(last.y)});
  }
  contentLastAnchoredPosition = content->AnchoredPosition();

  // A handler may move the content while its item is being filled; recycling then would change the
  // items under the code that is adding one.
  if (items.empty() || isFilling) return;
  // A pass changes at most one item at each end, so one move shifts the window by up to five rows.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const bool headChanged = RecycleHead();
    const bool tailChanged = RecycleTail();
    if (!headChanged && !tailChanged) break;
  }
}

void YarlScroll::ResizeContent() {
  if (!prefabItem) return;
  const Vector2 size = content->SizeDelta();
  const Vector2 rows = prefabItem->SizeDelta() * static_cast<float>(dataCount);
  // Only the extent along the list changes: 50 rows of 80 make 4000, while the other axis keeps
  // its size.
  content->SetSizeDelta(horizontal ? Vector2{rows.x, size.y} : Vector2{size.x, rows.y});
}

float YarlScroll::PlaceOf(Ref<RectTransform> item) const {
  return GetPos(item->AnchoredPosition());
}

bool YarlScroll::RecycleHead() {
  const float place = PlaceOf(items.front());
  // Where the head starts, measured from the view's start. With rows of 100 and the content at
  // -250, a head at 300 lies at 50, so a row is added at 200; a head at 100 ends at -50 and is
  // removed.
  const float inView = PlaceOf(content) + place;
  if (inView > 0 && startIndex > 0) {
    items.push_front(CreateItem(--startIndex, place - itemSize));
    items.front()->SetAsFirstSibling();
    return true;
  }
  // One item has to stay, because both ends read their place from a live item.
  if (inView + itemSize < 0 && items.size() > 1) {
    ++startIndex;
    RemoveFromItems(0);
    return true;
  }
  return false;
}

bool YarlScroll::RecycleTail() {
  const float place = PlaceOf(items.back());
  // The same measure for the tail. With rows of 100, a view of 250 and the content at 0, a tail at
  // 100 ends at 200 and gets a follower there, while one at 300 starts past the view and is
  // removed.
  const float inView = PlaceOf(content) + place;
  if (inView + itemSize < GetDimension(viewSize) && endIndex < dataCount - 1) {
    // After a jump the head may have taken rows that the tail then gave up, below row 0.
    if (endIndex < -1) return false;
    items.push_back(CreateItem(++endIndex, place + itemSize));
    return true;
  }
  if (inView > GetDimension(viewSize) && items.size() > 1) {
    RemoveFromItems(items.size() - 1);
    --endIndex;
    return true;
  }
  return false;
}

// Takes the item that has been free the longest, and copies the template only when none is free.
// The place is set after the handler has run, so a position set by the handler does not last.
Ref<RectTransform> YarlScroll::CreateItem(int index, float place) {
  if (poolFree.empty()) {
    pool.push_back(Instantiate(prefabItem->Owner(), content)->GetRectTransform());
    poolFree.push_back(pool.back());
  }
  const Ref<RectTransform> item = poolFree.front();
  poolFree.pop_front();
  item->SetSiblingIndex(index);
  item->Owner().name = "item" + std::to_string(index);
  item->Owner().SetActive(true);
  RenderHandler(index, item);
  item->SetAnchoredPosition(GetVector(place));
  return item;
}

void YarlScroll::RemoveFromItems(size_t index) {
  const Ref<RectTransform> item = items[index];
  items.erase(items.begin() + index);
  // The lists are brought up to date before the item is hidden, since hiding can reach a script.
  poolFree.push_back(item);
  Hide(item);
}

void YarlScroll::Hide(Ref<RectTransform> item) {
  // Hiding an item can end its drag, and so reach a script.
  isFilling = true;
  Guarded([&] { item->Owner().SetActive(false); });
  isFilling = false;
}

void YarlScroll::RenderHandler(int index, Ref<RectTransform> tf) {
  isFilling = true;
  // The pool is only ever appended to, which is why an item's index in it never changes.
  CallIfSet(renderHandler, index, tf, static_cast<int>(std::ranges::find(pool, tf) - pool.begin()));
  isFilling = false;
}

void YarlVertialScroll::Describe(TypeBuilder<YarlVertialScroll>& type) {
  type.Base<YarlScroll>();
}

void YarlVertialScroll::OnWake() {
  // The axis flags are set before Init, because ResizeContent chooses the side to stretch by them.
  vertical = true;
  horizontal = false;
  Init();
}

void YarlHorizontalScroll::Describe(TypeBuilder<YarlHorizontalScroll>& type) {
  type.Base<YarlScroll>();
}

void YarlHorizontalScroll::OnWake() {
  vertical = false;
  horizontal = true;
  Init();
}

}  // namespace velkor
