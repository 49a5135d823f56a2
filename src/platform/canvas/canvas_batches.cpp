/*
 * Turns a canvas's graphics into as few draw batches as their order allows. Each graphic is moved
 * into the root's space, tinted, clipped by its masks and appended to a batch of the same material
 * and texture. The areas recorded along the way decide how far back a graphic may go without
 * changing what lies on top.
 */
#include "platform/canvas/canvas_batches.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/clipping.h"
#include "platform/core/backwards.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace velkor {
namespace {

// Needs at least one vertex, as the bounds grow from the first.
Rect AreaOf(const VertexHelper& mesh) {
  const Vector3 first = mesh.Vertices().front().position;
  Bounds bounds{first, first};
  for (const Vertex& vertex : mesh.Vertices()) {
    bounds.Encapsulate(vertex.position);
  }
  return Rect::FromCorners(bounds.min.XY(), bounds.max.XY());
}

class Batcher {
 public:
  explicit Batcher(const Canvas& canvas) : root(canvas.Root()), content(canvas) {
    // Sides are worked out once for each set of masks, in the same order, so an item's `masks`
    // indexes both lists.
    for (const auto& masks : content.maskSets) {
      std::vector<HalfPlane>& sides = clips.emplace_back();
      for (const RectTransform* mask : masks) {
        AddSides(sides, *mask);
      }
    }
  }

  std::vector<std::unique_ptr<CanvasBatch>> Run() {
    for (const CanvasContent::Item& item : content.items) {
      Add(item);
    }
    // Hands the batches over, so a batcher runs only once.
    return std::move(batches);
  }

 private:
  /// From local poses, which stay exact however far a camera carries the canvas.
  Matrix ToRoot(const Transform& transform) const {
    // The walk up ends at the root, whose own pose is left out. The transform must therefore be
    // the root's or below it.
    if (&transform.Owner() == &root.Owner()) return {};
    return ToRoot(*transform.Parent()) * Matrix::Compose(transform.LocalPosition(),
                                                         transform.LocalRotation(),
                                                         transform.LocalScale());
  }

  void AddSides(std::vector<HalfPlane>& sides, const RectTransform& mask) const {
    const Matrix pose = ToRoot(mask);
    const Rect rect = mask.GetRect();
    // A corner and two edge vectors, rather than a plain rectangle, keep the clipping right for
    // rotated masks. Negative sizes count as zero.
    const Vector2 min = pose.MultiplyPoint(Vector3(rect.Min())).XY();
    const Vector2 across = pose.MultiplyVector({std::max(rect.width, 0.0f), 0, 0}).XY();
    const Vector2 up = pose.MultiplyVector({0, std::max(rect.height, 0.0f), 0}).XY();
    // Each round yields the two sides parallel to `edge`. For an unrotated 100x50 mask at the
    // origin, the first gives the bottom, facing up from (0, 0), and the top, facing down from (0,
    // 50); the second gives left and right.
    for (const auto& [edge, other] : {std::pair{across, up}, {up, across}}) {
      Vector2 inward = HalfPlane::RightOf({}, edge).inward;
      // Turns the normal towards the opposite side, which a mirrored mask would otherwise reverse.
      inward *= Sign(Dot(inward, other));
      sides.push_back({min, inward});
      sides.push_back({min + other, -inward});
    }
  }

  /// The shift that puts `point` on a corner of the screen's pixels.
  Vector3 ToPixelGrid(Vector2 point) const {
    const RectTransform* screen = root.GetTransform().AsRect();
    if (!screen || root.Mode() == CanvasMode::World) return {};
    // At a scale factor of 2, a point 10.3 units from the left edge lies at pixel 20.6. It rounds
    // to 21, so the shift is 0.4 pixels, or 0.2 units.
    const Vector2 pixels = (point - screen->GetRect().Min()) * root.ScaleFactor();
    return Vector3((Vector2{Round(pixels.x), Round(pixels.y)} - pixels) / root.ScaleFactor());
  }

  void Place(const Graphic& graphic, Color tint) {
    placed.Clear();
    placed.Append(graphic.Geometry());
    const Matrix pose = ToRoot(graphic.GetTransform());
    // The last vertex, since shadows and outlines go in front of a text's own.
    const Vector3 last = pose.MultiplyPoint(placed.Vertices().back().position);
    // One shift serves the whole graphic, so it moves without changing shape.
    const Vector3 shift = graphic.SnapsToPixels() ? ToPixelGrid(last.XY()) : Vector3();
    const bool isTinted = tint != kWhite;
    for (Vertex& vertex : placed.Vertices()) {
      vertex.position = pose.MultiplyPoint(vertex.position) + shift;
      if (isTinted) vertex.color = Color32::From(vertex.color.ToColor() * tint);
    }
  }

  void Add(const CanvasContent::Item& item) {
    const Graphic& graphic = *item.graphic;
    const Color tint = graphic.tint.WithAlpha(graphic.tint.a * item.alpha);
    const auto isVisible = [](const Vertex& vertex) { return vertex.color.a > 0; };
    // Also drops graphics with no vertices, which `Place` and `AreaOf` could not handle, and those
    // that a mask has hidden by an alpha of 0.
    if (tint.a <= 0 || std::ranges::none_of(graphic.Geometry().Vertices(), isVisible)) return;

    Place(graphic, tint);
    clipped.Clear();
    AddClipped(clipped, placed, clips[item.masks]);
    // Nothing is left inside the masks, so there is no area to measure.
    if (clipped.Indices().empty()) return;

    // Measured after clipping, so parts that are cut away do not keep other graphics from sharing
    // a batch.
    const Rect area = AreaOf(clipped);
    const Ref<Material> material =
        graphic.GetMaterial() ? graphic.GetMaterial() : graphic.DefaultMaterial();
    CanvasBatch& batch = BatchFor(material, graphic.mainTexture(), area);
    batch.mesh.Append(clipped);
    batch.covered.push_back(area);
  }

  CanvasBatch& BatchFor(Ref<Material> material, Ref<Texture> texture, const Rect& area) {
    // The earliest that will do, which leaves the most room for what follows.
    CanvasBatch* found = nullptr;
    for (const auto& batch : Backwards{batches}) {
      if (batch->material == material && batch->texture == texture) found = batch.get();
      // Checked after the match, since joining the overlapped batch itself is fine: the new
      // triangles go in behind its own and are drawn later. Given a text batch and then an image
      // batch, new text that overlaps only the old text joins it, but over the image it needs a
      // third batch.
      if (batch->Overlaps(area)) break;
    }
    if (!found) {
      found = batches.emplace_back(std::make_unique<CanvasBatch>()).get();
      found->material = material;
      found->texture = texture;
    }
    return *found;
  }

  const Canvas& root;
  const CanvasContent content;
  std::vector<std::vector<HalfPlane>> clips;  ///< For each of the content's sets of masks.
  std::vector<std::unique_ptr<CanvasBatch>> batches;
  // Scratch meshes for one graphic at a time, before and after clipping.
  VertexHelper placed;
  VertexHelper clipped;
};

}  // namespace

bool CanvasBatch::Overlaps(const Rect& area) const {
  return std::ranges::any_of(covered, [&](const Rect& rect) { return rect.Overlaps(area); });
}

std::vector<std::unique_ptr<CanvasBatch>> MakeBatches(const Canvas& canvas) {
  return Batcher(canvas).Run();
}

}  // namespace velkor
