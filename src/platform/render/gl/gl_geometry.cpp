/*
 * Describes vertex data to OpenGL and draws triangles from it, by one path for a draw list's own
 * triangles and another for meshes drawn in many copies. Both build on `LayOut`, and the stream
 * supplies the normal and matrix that its vertices lack as constants, so the same shaders serve
 * both. The stream needs `Upload` before `Draw`, while a mesh uploads itself when its revision has
 * changed.
 */
#include "platform/render/gl/gl_geometry.h"

#include <cstddef>

#include "platform/render/mesh.h"

namespace velkor {
namespace {

/// The locations in prelude.glsl. A matrix takes one for each column.
enum Attribute : GLuint { kPosition, kColor, kUv, kNormal, kToWorld };
// Also the number of floats in a column, as used to step through `Matrix::m`.
constexpr GLuint kColumns = 4;

// The `Vertex` must stay first, since `LayOut` uses offsets within it and is told only a larger
// stride.
struct MeshVertex {
  Vertex plain;
  Vector3 normal;
};

const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

void Feed(GLuint attribute, GLint count, GLenum type, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, Offset(offset));
}

/// For vertices that start with a `Vertex`. Leaves the layout and both buffers bound.
void LayOut(GLuint layout, GLuint vertices, GLuint indices, GLsizei stride) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  Feed(kPosition, 3, GL_FLOAT, stride, offsetof(Vertex, position));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
  Feed(kUv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
}

template <class List>
void Fill(GLenum kind, GLuint buffer, const List& list) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, list.size() * sizeof(list[0]), list.data(), GL_DYNAMIC_DRAW);
}

template <class T>
T ElementOr(const std::vector<T>& list, size_t index, T fallback) {
  // A mesh with 8 vertices and 4 normals gets the fallback from index 4 on.
  return index < list.size() ? list[index] : fallback;
}

}  // namespace

GlStream::GlStream() {
  LayOut(layout, vertices, indices, sizeof(Vertex));
}

void GlStream::Upload(const DrawList& list) {
  // The binding of an index buffer is part of the vertex array, so the right one must be bound
  // before the indices are filled.
  glBindVertexArray(layout);
  Fill(GL_ARRAY_BUFFER, vertices, list.Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices());
}

void GlStream::Draw(const DrawList::Batch& batch) const {
  glBindVertexArray(layout);
  // Constant attributes belong to the context and not to the vertex array, so they are set anew
  // for each batch.
  glVertexAttrib3f(kNormal, 0, 0, -1);
  const Matrix identity;
  for (GLuint column = 0; column < kColumns; ++column) {
    glVertexAttrib4fv(kToWorld + column, &identity.m[column * kColumns]);
  }
  // `first` counts indices but OpenGL wants bytes: index 6 lies at offset 24.
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                 Offset(batch.first * sizeof(uint32_t)));
}

GlMesh::GlMesh() {
  LayOut(layout, vertices, indices, sizeof(MeshVertex));
  Feed(kNormal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  glBindBuffer(GL_ARRAY_BUFFER, placements);
  for (GLuint column = 0; column < kColumns; ++column) {
    // With a matrix of 64 bytes, column 2 starts at 2 * 64 / 4 = 32.
    Feed(kToWorld + column, 4, GL_FLOAT, sizeof(Matrix), column * sizeof(Matrix) / kColumns);
    // Moves on once for each copy instead of once for each vertex.
    glVertexAttribDivisor(kToWorld + column, 1);
  }
}

void GlMesh::Draw(const Mesh& mesh, std::span<const Matrix> toWorld) {
  glBindVertexArray(layout);
  // `exchange` stores the new revision and gives back the old one. As the old one starts at 0, the
  // first upload relies on the mesh's revision being another number.
  if (std::exchange(revision, mesh.Revision()) != mesh.Revision()) Upload(mesh);
  Fill(GL_ARRAY_BUFFER, placements, toWorld);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.Triangles().size(), GL_UNSIGNED_INT, nullptr,
                          toWorld.size());
}

void GlMesh::Upload(const Mesh& mesh) {
  std::vector<MeshVertex> packed(mesh.Vertices().size());
  for (size_t i = 0; i < packed.size(); ++i) {
    packed[i] = {{mesh.Vertices()[i], ElementOr(mesh.Colors(), i, {}), ElementOr(mesh.Uv(), i, {})},
                 ElementOr(mesh.Normals(), i, -kForward)};
  }
  Fill(GL_ARRAY_BUFFER, vertices, packed);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Triangles());
}

}  // namespace velkor
