/*
 * Plain value types for upright rectangles, axis-aligned boxes and rays, with tests computed
 * straight from their fields. A rectangle is kept as a corner and a size, a box as two corners.
 * Nothing here reorders corners, so the tests rely on sizes that are not negative and on min not
 * exceeding max.
 */
#pragma once

#include "platform/core/vector.h"

namespace velkor {

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
  static void Describe(TypeBuilder<Rect>& type);

  // Corners (1, 2) and (4, 6) give x 1, y 2, width 3 and height 4.
  static constexpr Rect FromCorners(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return Min() + Size() / 2; }

  /// The lower and left edges are inside, the other two outside.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Touching does not count: a rectangle from x 0 to 2 and another starting at x 2 fail on 2 < 2.
  constexpr bool Overlaps(const Rect& b) const {
    return b.Max().x > x && b.x < Max().x && b.Max().y > y && b.y < Max().y;
  }
  bool operator==(const Rect&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

/// A box along the axes.
struct Bounds {
  static void Describe(TypeBuilder<Bounds>& type);

  constexpr Vector3 Center() const { return (min + max) / 2; }
  constexpr Vector3 Size() const { return max - min; }

  // Only grows the box, so both corners must be set to a first point beforehand, or the box also
  // spans whatever they held.
  void Encapsulate(Vector3 p) {
    min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
    max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
  }
  /// Touching counts.
  constexpr bool Intersects(const Bounds& b) const {
    return min.x <= b.max.x && max.x >= b.min.x && min.y <= b.max.y && max.y >= b.min.y &&
           min.z <= b.max.z && max.z >= b.min.z;
  }
  // The point is taken as a box of no size, so one on a face is inside.
  constexpr bool Contains(Vector3 p) const { return Intersects({p, p}); }

  Vector3 min;
  Vector3 max;
};

struct Ray {
  static void Describe(TypeBuilder<Ray>& type);

  constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction;  ///< Of unit length.
};

}  // namespace velkor
