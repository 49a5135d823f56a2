/*
 * Builds a mesh from OBJ text that tinyobj parses. `Load` walks the triangles of each shape and
 * asks `ObjVertices` for the vertex of each corner, which merges corners that agree in position,
 * texture coordinate, normal and shape. A shape's place in the file becomes the bone number of its
 * vertices. The mesh is touched only after the corners are converted, so a model that throws on
 * the way leaves it as it was.
 */
#include <tiny_obj_loader.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/assets/asset_source.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/render/mesh.h"

namespace velkor {
namespace {

/// Element `index` of a flat list of `size` numbers each.
const float* Element(const std::vector<float>& list, int index, size_t size) {
  if (index < 0 || (index + size_t{1}) * size > list.size()) {
    throw Error("a face uses an element that the model does not have");
  }
  return &list[index * size];
}

/// The file's space is right-handed.
Vector3 Mirrored(const float* xyz) {
  return {-xyz[0], xyz[1], xyz[2]};
}

/// Turns the file's corners, which index three lists, into vertices.
struct ObjVertices {
  // The new index is the count of positions before `Add`, which therefore must append exactly one.
  // A cube of 12 triangles without normals gives 36 vertices, as no two faces share any.
  int IndexOf(const tinyobj::index_t& corner, int group, size_t face) {
    const bool hasNormal = corner.normal_index >= 0;
    const auto [place, isNew] =
        known.try_emplace({corner.vertex_index, corner.texcoord_index, corner.normal_index, group,
                           hasNormal ? 0 : face},
                          static_cast<int>(positions.size()));
    if (isNew) Add(corner, group);
    return place->second;
  }

  void Add(const tinyobj::index_t& corner, int group) {
    positions.push_back(Mirrored(Element(file.vertices, corner.vertex_index, 3)));
    // The weights keep their defaults, so the shape's bone has the full share.
    weights.push_back({.bones = {group}});
    Vector2& place = uv.emplace_back();
    if (corner.texcoord_index >= 0) {
      const float* xy = Element(file.texcoords, corner.texcoord_index, 2);
      place = {xy[0], xy[1]};
    }
    if (corner.normal_index >= 0) {
      normals.push_back(Mirrored(Element(file.normals, corner.normal_index, 3)));
    }
  }

  // Refers to the reader's data, so the reader must outlive this.
  const tinyobj::attrib_t& file;
  /// A corner without a normal belongs to its face alone, which is then shaded flat.
  std::map<std::tuple<int, int, int, int, size_t>, int> known;
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;
  std::vector<BoneWeight> weights;
};

}  // namespace

void Mesh::Load(const AssetSource& source) {
  tinyobj::ObjReader reader;
  if (!reader.ParseFromString(source.Bytes(), "")) throw Error("{}", Trim(reader.Error()));

  ObjVertices made{reader.GetAttrib()};
  std::vector<int> indices;
  int group = 0;
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    const std::vector<tinyobj::index_t>& corners = shape.mesh.indices;
    for (size_t face = 0; face + 2 < corners.size(); face += 3) {
      // OBJ fronts run counter-clockwise and a mesh's run clockwise, so corners 0, 1, 2 are taken
      // as 0, 2, 1. Without the swap the mirrored model would be inside out.
      for (const size_t corner : {face, face + 2, face + 1}) {
        indices.push_back(made.IndexOf(corners[corner], group, face));
      }
    }
    ++group;
  }
  if (indices.empty()) throw Error("the model has no faces");

  SetVertices(std::move(made.positions));
  SetTriangles(std::move(indices));
  SetUv(std::move(made.uv));
  SetNormals(std::move(made.normals));
  boneWeights = std::move(made.weights);
  // A single corner without a normal makes the lists differ in length, and then all normals are
  // computed anew, even those that the file gave.
  if (normals.size() != vertices.size()) RecalculateNormals();
}

}  // namespace velkor
