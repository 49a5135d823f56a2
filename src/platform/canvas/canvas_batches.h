#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/canvas_content.h"

namespace velkor {

/// Triangles that one draw call can show, in the space of their root canvas.
struct CanvasBatch {
  bool Overlaps(const Rect& area) const;

  Ref<Material> material;  ///< None for the plain one.
  Ref<Texture> texture;
  VertexHelper mesh;
  std::vector<Rect> covered;  ///< By each of its graphics.
};

/// Gathers the graphics of a self-sorting canvas, clipped and faded, into few batches, to be drawn
/// in order. A graphic joins an earlier batch if nothing drawn in between overlaps it.
std::vector<std::unique_ptr<CanvasBatch>> MakeBatches(const Canvas& canvas);

}  // namespace velkor
