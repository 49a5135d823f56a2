/*
 * Tests circles and outlines against points, rays and each other, using Box2D for the single
 * circle and edge tests. The factories check their input once and set isUsable, and the tests rely
 * on that. Each test first compares boxes, then goes through the edges of an outline one by one.
 * Rays are clipped in double precision before Box2D sees them.
 */
#include "platform/physics/shape_2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>

#include "platform/physics/ray_span.h"

namespace velkor {
namespace {

/// How far outside a shape's box a clipped ray starts, so that it does not start on the border.
constexpr float kRunUp = 0.01f;

// Shapes hold world coordinates already, so Box2D gets no further offset or turn.
const b2Transform kInPlace(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2d(Vector2 v) {
  return {v.x, v.y};
}
Vector2 Lower(Vector2 a, Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Upper(Vector2 a, Vector2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool IsInWorld(Vector2 point) {
  // A NaN fails both comparisons and so counts as outside the world.
  return std::abs(point.x) < Shape2D::kWorldLimit && std::abs(point.y) < Shape2D::kWorldLimit;
}

bool BoxesMeet(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) {
  return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y;
}

b2CircleShape MakeCircle(Vector2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox2d(center);
  circle.m_radius = radius;
  return circle;
}

b2EdgeShape MakeEdge(Vector2 from, Vector2 to) {
  b2EdgeShape edge;
  // Two-sided, so the direction in which an outline was drawn does not matter.
  edge.SetTwoSided(ToBox2d(from), ToBox2d(to));
  edge.m_radius = 0;  // Without the usual skin.
  return edge;
}

bool Touch(const b2Shape& a, const b2Shape& b) {
  return b2TestOverlap(&a, 0, &b, 0, kInPlace, kInPlace);
}

}  // namespace

template <class Test>
bool Shape2D::AnyEdgeNear(Vector2 boxMin, Vector2 boxMax, Test test) const {
  // Starting at the last corner makes the closing edge the first one tested. There must be
  // corners, so a circle may not come here.
  Vector2 from = corners.back();
  for (const Vector2 to : corners) {
    if (BoxesMeet(Lower(from, to), Upper(from, to), boxMin, boxMax) && test(from, to)) return true;
    from = to;
  }
  return false;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
  Shape2D shape;
  shape.center = center;
  shape.radius = radius;
  shape.min = center - Vector2{radius, radius};
  shape.max = center + Vector2{radius, radius};
  // A radius of 0 is allowed and makes a point; a negative or NaN one is not.
  shape.isUsable = radius >= 0 && IsInWorld(shape.min) && IsInWorld(shape.max);
  return shape;
}

Shape2D Shape2D::Outline(std::vector<Vector2> corners) {
  Shape2D shape;
  // The shape returned here is still unusable.
  if (corners.size() < 3 || !std::ranges::all_of(corners, IsInWorld)) return shape;

  shape.min = shape.max = corners.front();
  for (const Vector2 corner : corners) {
    shape.min = Lower(shape.min, corner);
    shape.max = Upper(shape.max, corner);
  }
  // Moved only now, as the loop above still reads the corners.
  shape.corners = std::move(corners);
  shape.isUsable = true;
  return shape;
}

bool Shape2D::Contains(Vector2 point) const {
  if (!BoxesMeet(min, max, point, point)) return false;
  if (IsCircle()) return MakeCircle(center, radius).TestPoint(kInPlace, ToBox2d(point));

  // By winding, so that where a band folds over itself is still inside.
  int winding = 0;
  Vector2 from = corners.back();
  for (const Vector2 to : corners) {
    // A corner at the point's own height counts as below it, so a crossing at a shared corner is
    // not counted twice.
    const bool rises = to.y > point.y;
    if (rises != (from.y > point.y)) {
      const bool isOnLeft = b2Cross(ToBox2d(to - from), ToBox2d(point - from)) > 0;
      // Counts only edges to the right of the point. In the square (0,0), (2,0), (2,2), (0,2), the
      // point (1,1) has just the rising edge at x 2 there, so the winding is 1; for (3,1) it stays
      // 0.
      if (rises == isOnLeft) winding += rises ? 1 : -1;
    }
    from = to;
  }
  return winding != 0;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  if (!BoxesMeet(min, max, other.min, other.max)) return false;
  if (IsCircle() && other.IsCircle()) {
    return Touch(MakeCircle(center, radius), MakeCircle(other.center, other.radius));
  }
  // Swapped so that the outline comes first, since BorderTouches walks the edges of this shape.
  // The other one is an outline here, so this happens once at most.
  if (IsCircle()) return other.Overlaps(*this);
  // If the borders do not touch, one shape is wholly inside the other or they are apart, so one
  // point of each is enough to tell.
  return Contains(other.AnyPoint()) || other.Contains(AnyPoint()) || BorderTouches(other);
}

bool Shape2D::BorderTouches(const Shape2D& other) const {
  return AnyEdgeNear(other.min, other.max, [&](Vector2 from, Vector2 to) {
    const b2EdgeShape edge = MakeEdge(from, to);
    if (other.IsCircle()) return Touch(edge, MakeCircle(other.center, other.radius));
    return other.AnyEdgeNear(Lower(from, to), Upper(from, to),
                             [&](Vector2 a, Vector2 b) { return Touch(edge, MakeEdge(a, b)); });
  });
}

std::optional<Shape2D::Entry> Shape2D::Cast(Vector2 origin, Vector2 direction, float reach) const {
  if (Contains(origin)) return Entry{0, origin};

  // Only the stretch near the shape is cast: floats are too coarse for a ray from far away.
  RaySpan span{0, reach};
  // A zero direction can only hit what contains the origin, and that was answered above.
  if (direction == Vector2() || !span.Clip(origin.x, direction.x, min.x - kRunUp, max.x + kRunUp) ||
      !span.Clip(origin.y, direction.y, min.y - kRunUp, max.y + kRunUp)) {
    return std::nullopt;
  }
  const auto pointAt = [&](double distance) {
    return Vector2{static_cast<float>(origin.x + direction.x * distance),
                   static_cast<float>(origin.y + direction.y * distance)};
  };

  const std::optional<float> fraction = FractionToBorder(pointAt(span.enter), pointAt(span.leave));
  if (!fraction) return std::nullopt;
  // The fraction is a share of the clipped stretch, not of the reach. For a circle of radius 2 at
  // (100,0) and a ray from (0,0) along x, the stretch runs from 97.99 to 102.01, the fraction is
  // about 0.0025 and the distance 98.
  const double distance = span.enter + (span.leave - span.enter) * *fraction;
  return Entry{static_cast<float>(distance), pointAt(distance)};
}

std::optional<float> Shape2D::FractionToBorder(Vector2 from, Vector2 to) const {
  std::optional<float> nearest;
  const auto cast = [&](const b2Shape& shape) {
    // The best fraction so far is the limit for the next edge, so a later hit can only be as near
    // or nearer.
    const b2RayCastInput input{ToBox2d(from), ToBox2d(to), nearest.value_or(1)};
    b2RayCastOutput output;
    if (shape.RayCast(&output, input, kInPlace, 0)) nearest = output.fraction;
  };

  if (IsCircle()) {
    cast(MakeCircle(center, radius));
  } else {
    AnyEdgeNear(Lower(from, to), Upper(from, to), [&](Vector2 a, Vector2 b) {
      cast(MakeEdge(a, b));
      // Keeps the walk going, as a later edge may be nearer.
      return false;
    });
  }
  return nearest;
}

}  // namespace velkor
