#pragma once

#include "platform/render/shader.h"
#include "platform/scene/component.h"

namespace velkor {

/// Sets where its object's renderer comes in the order of drawing.
class ChangeLayer : public Component {
 public:
  static void Describe(TypeBuilder<ChangeLayer>& type);

  /// Applies `queue` + `depth`: as the sorting order of a mesh, else as the render queue of the
  /// material. A skeleton's materials are its atlases', so all who share those move with it.
  void SetQueue();

  int queue = RenderQueue::kTransparent;
  int depth = 0;
  /// Templates carry these two; nothing reads them.
  bool isLock = true;
  bool ignoreParentQueue = true;

 private:
  void OnStart() override { SetQueue(); }
};

}  // namespace velkor
