#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_object.h"

namespace velkor {

/// A draw list's own triangles, which are in world space already.
class GlStream {
 public:
  GlStream();

  void Upload(const DrawList& list);
  void Draw(const DrawList::Batch& batch) const;

 private:
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
};

/// A mesh on the graphics card.
class GlMesh {
 public:
  GlMesh();

  /// Brings it up to date, and draws one copy for each of the matrices in one call.
  void Draw(const Mesh& mesh, std::span<const Matrix> toWorld);

 private:
  void Upload(const Mesh& mesh);

  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  GlBuffer placements;
  long revision = 0;
};

}  // namespace velkor
