#pragma once

#include "platform/scene/transform.h"

namespace velkor {

class Camera;

/// The base of the decorations that keep reappearing somewhere in a camera's view of the sea.
class ViewDecoration : public Component {
 public:
  static void Describe(TypeBuilder<ViewDecoration>& type);

  float camHeigth = 8;  ///< Of the view, in world units.
  float camWidth = 12;

 protected:
  void Bind(Camera& cam);
  Vector2 ViewCentre() const;
  /// Does nothing without a camera.
  void RandomPos();

  Ref<Transform> camTrans;
  float deviation = 0;  ///< How far the tilt moves the view's centre up the sea.
};

/// A wave crest. It moves after each loop of the skeleton below it, and when it is left behind.
class Wave : public ViewDecoration {
 public:
  static void Describe(TypeBuilder<Wave>& type);

  void Init(Camera& cam);

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// A gust. It moves once in each cycle of its animator.
class Wind : public ViewDecoration {
 public:
  static void Describe(TypeBuilder<Wind>& type);

  /// `angle` is its direction, in degrees about z.
  void Init(Camera& cam, float angle);

 private:
  void OnStart() override;
  void OnFrame() override;
  void Reappear();

  float randomPosTime = 0;
  float randomPosSpan = 0.84f;  ///< Seconds.
};

}  // namespace velkor
