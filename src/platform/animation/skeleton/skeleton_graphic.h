#pragma once

#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/canvas/graphic.h"

namespace velkor {

/// A skeleton on a canvas, with its origin at the rectangle's pivot. Like any graphic it has one
/// texture, so all that it shows must come from one atlas.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  static void Describe(TypeBuilder<SkeletonGraphic>& type);

  Ref<Texture> mainTexture() const override { return texture; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPosed() override;
  void OnPopulateMesh(VertexHelper& toFill) override;

  std::vector<Skeleton::Quad> quads;  ///< As last posed: an equal pose needs no new mesh.
  Ref<Texture> texture;
  bool hasWarned = false;
};

}  // namespace velkor
