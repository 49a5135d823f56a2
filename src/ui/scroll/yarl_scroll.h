#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/canvas/controls/scroll_view.h"
#include "platform/tween/tween.h"

namespace velkor {

/// A list of any length that keeps only the visible rows alive. The first child of the content is
/// their template; a row that leaves the view is hidden, and filled anew for one that enters.
class YarlScroll : public ScrollView {
 public:
  static void Describe(TypeBuilder<YarlScroll>& type);

  /// `index` counts rows from 0. `tfIndex` numbers the items, and stays with each for its life.
  using RenderDelegate = std::function<void(int index, Ref<RectTransform> tf, int tfIndex)>;

  Ref<SceneObject> GetPrefab() const;
  Ref<RectTransform> GetPrefabItem(int /*index*/) const { return prefabItem; }

  /// Sizes the content for that many rows, and refreshes.
  void SetCount(int value);
  void SetCountAndPos(int value, Vector2 pos);
  void SetCountAndResetPos(int value);
  /// Fills the visible rows again, from the first one's place.
  void Refresh();

  /// Moves the content to an anchored position over `time` seconds. The wheel stops it.
  void Scroll(Vector2 endPosition, float time);
  /// Jumps any distance; the items keep their old rows until `Refresh`.
  void SwitchPosition(Vector2 position);
  /// Moves the content as a drag would, so the items take several moves to catch up a long jump.
  void SetContentPosition(Vector2 position) { SetContentAnchoredPosition(position); }

  void OnScroll(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  int dataCount = 0;  ///< Assigning it changes nothing until the next refresh or move.
  RenderDelegate renderHandler;
  std::function<void()> endDragHandler;
  bool useObjectPool = false;  ///< For scripts; the list always pools.

 protected:
  /// A size's extent along the list.
  virtual float GetDimension(Vector2 vector) const = 0;
  /// Between a position and a distance along the list.
  virtual float GetPos(Vector2 vector) const = 0;
  virtual Vector2 GetVector(float value) const = 0;

  void Init();

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void SetContentAnchoredPosition(Vector2 position) override;

  void ResizeContent();
  float PlaceOf(Ref<RectTransform> item) const;
  /// Each adds or removes one item if need be, and answers whether it did.
  bool RecycleHead();
  bool RecycleTail();
  Ref<RectTransform> CreateItem(int index, float place);
  void RemoveFromItems(size_t index);
  void Hide(Ref<RectTransform> item);
  void RenderHandler(int index, Ref<RectTransform> tf);

  Ref<RectTransform> prefabItem;
  float itemSize = 0;
  Vector2 viewSize;
  int startIndex = 0;  ///< The row of the first live item.
  /// The row of the last one. A jump moves only the first, so until the next refresh this is
  /// still the row that the old last item showed.
  int endIndex = 0;
  std::deque<Ref<RectTransform>> items;     ///< The live ones, in order.
  std::vector<Ref<RectTransform>> pool;     ///< All that were ever made.
  std::deque<Ref<RectTransform>> poolFree;  ///< The hidden ones.
  Tween tween;
  Vector2 contentLastAnchoredPosition;
  bool isFilling = false;     ///< A script may be running, and the items must stay as they are.
  bool needsRefresh = false;  ///< The handler asked for one.
};

/// Runs down from the content's top edge.
class YarlVertialScroll : public YarlScroll {
 public:
  static void Describe(TypeBuilder<YarlVertialScroll>& type);

 private:
  void OnWake() override;
  float GetDimension(Vector2 vector) const override { return vector.y; }
  float GetPos(Vector2 vector) const override { return -vector.y; }
  Vector2 GetVector(float value) const override { return {0, -value}; }
};

/// Runs right from the content's left edge.
class YarlHorizontalScroll : public YarlScroll {
 public:
  static void Describe(TypeBuilder<YarlHorizontalScroll>& type);

 private:
  void OnWake() override;
  float GetDimension(Vector2 vector) const override { return vector.x; }
  float GetPos(Vector2 vector) const override { return vector.x; }
  Vector2 GetVector(float value) const override { return {value, 0}; }
};

}  // namespace velkor
