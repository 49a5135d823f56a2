#pragma once

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Camera;
class DrawList;

/// A component that is drawn while it runs: a renderer or a canvas.
///
/// A camera draws what is solid and then what is transparent; each by sorting order, then by queue,
/// and the transparent then from far to near. Overlays follow all cameras, by sorting order. What
/// is still level draws in the order in which it was enabled.
class Drawable : public Component {
 public:
  static void Describe(TypeBuilder<Drawable>& type);

  ~Drawable() override;

  /// Whether it is drawn straight onto the screen, one unit a pixel from the bottom left.
  virtual bool IsOverlay() const { return false; }
  /// This version asks whether the camera sees its layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  /// Where its distance from the camera is measured. This version gives its position.
  virtual Vector3 SortPoint() const;
  /// Solid things with equal keys are drawn together, so that they can share a draw call.
  virtual ObjectId SortKey() const { return {}; }

  /// It is sorted and drawn once for each pass. These versions give one, transparent.
  virtual int PassCount() const { return 1; }
  virtual int QueueOf(int pass) const;
  /// Frames that nobody looks at are not drawn, so no game state may depend on this call.
  virtual void Draw(DrawList& list, int pass) = 0;

  int sortingOrder = 0;

 protected:
  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Drawables;

  size_t slot = 0;  ///< In `Drawables`, while it runs.
};

/// The world's running drawables. A drawable leaves the list when it stops, and at the latest when
/// it is destroyed, so the list holds plain pointers and a frame reads no slot table to find them.
class Drawables {
 public:
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  /// In the order of enabling. One that has stopped since this call is null.
  const std::vector<Drawable*>& All();

 private:
  void CloseGaps();

  std::vector<Drawable*> running;
  size_t gaps = 0;
};

}  // namespace velkor
