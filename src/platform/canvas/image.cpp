/*
 * Builds the mesh of a sprite image: a single quad, nine slices, or either of these cut down to a
 * filled part. OnPopulateMesh builds the whole image through AddWhole and, for a partial fill,
 * clips that against half-planes, so a fill cuts the picture rather than squeezing it. The
 * sprite's density links its pixels to canvas units both for drawing and for the size reported to
 * layout.
 */
#include "platform/canvas/image.h"

#include <array>

#include "platform/canvas/clipping.h"
#include "platform/render/sprite.h"

namespace velkor {
namespace {

/// Canvas units a pixel of the sprite: one, at the usual density.
float UnitsPerPixel(const Sprite& sprite) {
  // A sprite with twice the default density gives half a unit a pixel.
  return Sprite::kDefaultPixelsPerUnit / sprite.pixelsPerUnit;
}

Vector2 NativeSize(const Sprite& sprite) {
  return sprite.rect.Size() * UnitsPerPixel(sprite);
}

/// The four lines that slice a length. Borders that do not fit shrink in proportion.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
  // Borders of 20 and 40 in a length of 30 shrink by 0.5 to 10 and 20, which leaves a middle of
  // zero width.
  const float fit = before + after > length ? length / (before + after) : 1;
  return {start, start + before * fit, start + length - after * fit, start + length};
}

/// Adds the part of `whole` that a fill shows.
void AddFilled(VertexHelper& toFill, const VertexHelper& whole, const Rect& area, FillMethod method,
               float amount) {
  const auto keep = [&](std::initializer_list<HalfPlane> sides) {
    AddClipped(toFill, whole, sides);
  };
  // Each half-plane is a point on the cut and a direction towards the side that is kept. For a
  // width of 200 and an amount of 0.25, FromLeft cuts 50 from the left edge and keeps what lies
  // left of it.
  const Vector2 filled = area.Size() * amount;
  switch (method) {
    case FillMethod::FromLeft:
      return keep({{area.Min() + filled, {-1, 0}}});
    case FillMethod::FromRight:
      return keep({{area.Max() - filled, {1, 0}}});
    case FillMethod::FromBottom:
      return keep({{area.Min() + filled, {0, -1}}});
    case FillMethod::FromTop:
      return keep({{area.Max() - filled, {0, 1}}});
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise:
      break;
  }

  // Each half of the turn is a wedge: the near side of its start and of the sweeping hand.
  const float side = method == FillMethod::Clockwise ? 1 : -1;
  const float angle = 2 * kPi * amount;
  const HalfPlane firstHalf{area.Center(), {side, 0}};
  const HalfPlane secondHalf{area.Center(), {-side, 0}};
  // Clockwise at 0.25 the direction is (0, 1), which together with the right half leaves the upper
  // right quarter.
  const HalfPlane swept{area.Center(), {-side * std::cos(angle), std::sin(angle)}};
  // Two half-planes can bound no more than half a turn, so a larger fill adds one full half and
  // then a wedge of the other. Clockwise at 0.75 that is the right half and the lower left
  // quarter.
  if (amount <= 0.5f) return keep({firstHalf, swept});
  keep({firstHalf});
  keep({secondHalf, swept});
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // NaN is turned into 0 before it can reach the clamp.
  ChangeLook(fillAmount, std::isnan(amount) ? 0 : Clamp01(amount));
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = Owner().GetRectTransform();
  // With both anchors at one point the parent's size no longer counts, so the size delta is the
  // size itself.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(NativeSize(*sprite));
}

Ref<Texture> Image::mainTexture() const {
  return sprite ? sprite->texture : nullptr;
}

LayoutSize Image::Measure(Axis axis) {
  if (!sprite) return {};
  // A sliced image asks only for room for its borders, since its middle can stretch.
  if (imageType != ImageType::Sliced) return {.preferred = Along(axis, NativeSize(*sprite))};
  const SpriteBorder& border = sprite->border;
  const Vector2 borders{border.left + border.right, border.bottom + border.top};
  return {.preferred = Along(axis, borders) * UnitsPerPixel(*sprite)};
}

void Image::OnPopulateMesh(VertexHelper& toFill) {
  // A full or an empty fill needs no clipping.
  if (imageType != ImageType::Filled || fillAmount == 1) return AddWhole(toFill);
  if (fillAmount == 0) return;

  VertexHelper whole;
  AddWhole(whole);
  AddFilled(toFill, whole, DrawnArea(), fillMethod, fillAmount);
}

bool Image::IsSliced() const {
  return imageType != ImageType::Simple && sprite && sprite->border != SpriteBorder();
}

Rect Image::DrawnArea() const {
  const Rect rect = GetRect();
  if (!preserveAspect || !sprite || IsSliced()) return rect;
  const Vector2 native = NativeSize(*sprite);
  // A native size of 100 by 50 in a 200 by 200 rectangle is scaled by 2 to 200 by 100. The pivot
  // shares out the spare height of 100: at 0.5, half of it goes below.
  const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  const Vector2 min = rect.Min() + Scale(rect.Size() - size, Owner().GetRectTransform().Pivot());
  return Rect::FromCorners(min, min + size);
}

void Image::AddWhole(VertexHelper& toFill) const {
  if (IsSliced()) return AddSlices(toFill);
  toFill.AddQuad(DrawnArea(), sprite ? sprite->Uv() : Rect{0, 0, 1, 1}, Color32::From(GetColor()));
}

void Image::AddSlices(VertexHelper& toFill) const {
  const Rect area = GetRect();
  const Rect uv = sprite->Uv();
  // These names are bound by position, so they depend on the order of the fields in SpriteBorder.
  const auto [left, bottom, right, top] = sprite->border;
  const float units = UnitsPerPixel(*sprite);
  // The share of the texture that one sprite pixel covers. Texture borders use this instead of
  // canvas units, so density does not affect them.
  const Vector2 texel{uv.width / sprite->rect.width, uv.height / sprite->rect.height};
  const auto x = SliceLines(area.x, area.width, left * units, right * units);
  const auto y = SliceLines(area.y, area.height, bottom * units, top * units);
  const auto u = SliceLines(uv.x, uv.width, left * texel.x, right * texel.x);
  const auto v = SliceLines(uv.y, uv.height, bottom * texel.y, top * texel.y);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice = Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]});
      // Missing borders and a squeezed-out middle give empty slices, which add no quads.
      if (slice.width <= 0 || slice.height <= 0) continue;
      toFill.AddQuad(slice, Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]}),
                     Color32::From(GetColor()));
    }
  }
}

}  // namespace velkor
