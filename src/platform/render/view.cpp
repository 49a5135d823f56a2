#include "platform/render/view.h"

namespace velkor {
namespace {

/// How far before and behind a flat view things still show.
constexpr float kFlatDepth = 1e5f;

}  // namespace

View View::Flat(Vector2 size) {
  return {Matrix::Orthographic(0, size.x, 0, size.y, -kFlatDepth, kFlatDepth),
          Rect::FromCorners({}, size)};
}

bool View::MaySee(const Bounds& box) const {
  const std::array<float, 16>& m = worldToClip.m;
  const Vector3 center = box.Center();
  const Vector3 half = box.Size() / 2;
  // Each side of the view is the plane where a clip coordinate equals plus or minus w.
  for (int row = 0; row < 3; ++row) {
    for (const float sign : {-1.0f, 1.0f}) {
      const auto part = [&](int column) { return m[column * 4 + 3] + sign * m[column * 4 + row]; };
      const Vector3 inward(part(0), part(1), part(2));
      const float reach = Dot({std::abs(inward.x), std::abs(inward.y), std::abs(inward.z)}, half);
      if (!(Dot(inward, center) + part(3) + reach >= 0)) return false;
    }
  }
  return true;
}

}  // namespace velkor
