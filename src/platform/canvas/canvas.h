#pragma once

#include "platform/render/drawable.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

enum class CanvasMode {
  Overlay,  ///< Over everything; a world unit is a pixel, from the screen's lower left.
  Camera,   ///< Fills the view of its camera, in front of it. Without one, as an overlay.
  World,    ///< Placed like any other object.
};
void Describe(TypeBuilder<CanvasMode>& type);

/// Draws the graphics below it, parents first and siblings in order. One inside another follows the
/// outermost, its root, except that it may have a sorting order of its own.
class Canvas : public Drawable {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  /// Brings all layouts and meshes up to date now, rather than later in the frame.
  static void UpdateAll();

  CanvasMode Mode() const { return mode; }
  void SetMode(CanvasMode newMode);
  Ref<Camera> WorldCamera() const { return worldCamera; }
  void SetWorldCamera(Ref<Camera> camera);

  Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }
  /// Whether its graphics are sorted by its `sortingOrder` rather than drawn with its parent's.
  bool SortsItself() const { return (overrideSorting || IsRoot()) && Root().IsRunning(); }
  bool IsOverlay() const override;
  /// The camera that screen points reach it through: none for an overlay, and the main camera for a
  /// world canvas that names none.
  Ref<Camera> EventCamera() const;
  /// Pixels a canvas unit.
  float ScaleFactor() const { return Root().scaleFactor; }

  /// Sizes and places a root for the screen as it is now. Happens by itself in every frame.
  void Fit();

  bool IsSeenBy(const Camera& camera) const override;
  int PassCount() const override { return SortsItself() ? 1 : 0; }
  void Draw(DrawList& list, int pass) override;

  bool overrideSorting = false;
  float planeDistance = 10;  ///< From the camera, in `CanvasMode::Camera`.

 private:
  void OnEnable() override;
  void OnDisable() override;

  void FitView(RectTransform& rect);
  void SetScaleFactor(float factor);

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> worldCamera;
  float scaleFactor = 1;
};

}  // namespace velkor
