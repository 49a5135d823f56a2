#pragma once

#include <optional>
#include <vector>

#include "platform/core/vector.h"

namespace velkor {

/// A filled circle or outline in the world's x-y plane. An outline may be concave and may cross
/// itself, so it is tested edge by edge and never cut into convex pieces.
class Shape2D {
 public:
  /// Anything that reaches farther from the origin counts as put away.
  static constexpr float kWorldLimit = 1e8f;

  struct Entry {
    float distance;
    Vector2 point;
  };

  Shape2D() = default;
  static Shape2D Circle(Vector2 center, float radius);
  static Shape2D Outline(std::vector<Vector2> corners);

  /// False for one that is empty, put away or not a number. Only usable shapes may be tested.
  bool IsUsable() const { return isUsable; }
  Vector2 Min() const { return min; }
  Vector2 Max() const { return max; }

  bool Contains(Vector2 point) const;
  bool Overlaps(const Shape2D& other) const;
  /// Where a ray first is in the shape: at its origin, if that is. `direction` has length 1 or 0.
  std::optional<Entry> Cast(Vector2 origin, Vector2 direction, float reach) const;

 private:
  bool IsCircle() const { return corners.empty(); }
  Vector2 AnyPoint() const { return IsCircle() ? center : corners.front(); }
  bool BorderTouches(const Shape2D& other) const;
  std::optional<float> FractionToBorder(Vector2 from, Vector2 to) const;

  /// Whether `test` holds for the two ends of some edge that may reach into the box.
  template <class Test>
  bool AnyEdgeNear(Vector2 boxMin, Vector2 boxMax, Test test) const;

  std::vector<Vector2> corners;
  Vector2 center;
  float radius = 0;
  Vector2 min;
  Vector2 max;
  bool isUsable = false;
};

}  // namespace velkor
