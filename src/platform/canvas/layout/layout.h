#pragma once

#include "platform/scene/rect_transform.h"

namespace velkor {

enum class Axis { Horizontal, Vertical };

constexpr float& Along(Axis axis, Vector2& vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Along(Axis axis, const Vector2& vector) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Where content sits in a rectangle that has room to spare.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
void Describe(TypeBuilder<Alignment>& type);

/// The share of the spare room that goes to the left of the content, and above it.
constexpr Vector2 LeadingShare(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {index % 3 * 0.5f, index / 3 * 0.5f};
}

/// The room that something asks for along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  ///< Its weight when what is left over is shared out.
};

/// A component with a say in its object's size. Heights are asked for once widths are settled.
class LayoutSource {
 public:
  virtual LayoutSize Measure(Axis axis) = 0;

 protected:
  ~LayoutSource() = default;
};

/// A component whose settings bear on layout, so that switching it on or off calls for a rebuild.
class LayoutComponent : public Component {
 public:
  static void Describe(TypeBuilder<LayoutComponent>& type);

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

  void SetDirty();

  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value && IsRunning()) SetDirty();
  }
};

/// Sizes and places rectangles as their groups and fitters say.
struct Layout {
  static void Describe(TypeBuilder<Layout>& type);

  /// The most that the object's running sources ask for, unless a `LayoutElement` overrules them.
  static LayoutSize Measure(const SceneObject& object, Axis axis);

  /// Has the layout that `object` is part of rebuilt after this frame's `OnLateFrame`.
  static void MarkDirty(SceneObject& object);
  /// Lays out `object`, and the groups within its group, at once.
  static void RebuildNow(SceneObject& object);
};

}  // namespace velkor
