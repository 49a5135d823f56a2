#pragma once

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

class Image;

/// The world map, which is dragged and zoomed. At the largest zoom, with which it opens, its
/// overview fades to show 64 built-in tiles, and the script event "UIMapShow" is raised.
class UIMap : public Component, public DragHandler {
 public:
  static void Describe(TypeBuilder<UIMap>& type);

  /// Adds `x` to the scale. The first step out from the tiles only brings the overview back.
  void Scroll(float x);
  /// Goes a tenth of the way there, whatever the bounds.
  void MoveTo(float x, float y);

  void OnDrag(const PointerEventData& data) override;

  Ref<Transform> rootMap;     ///< Gets the tiles.
  Ref<RectTransform> boxMap;  ///< A frame that is kept level with the map.
  Ref<Image> imgMap;          ///< The overview, whose rectangle is what is scaled and moved.
  bool stopDrag = false;      ///< Stops zooming only.

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  RectTransform& MapRect() const;
  void SetMaoPosition(Vector2 p);
  void ShowTiles(bool isBig);
  void FollowPinch();

  bool _enableScale = true;  ///< Cleared during a fade.
  bool _isBig = false;
  float _lastTouchDistance = 0;
  float _tweenTime = 0.5f;
};

}  // namespace velkor
