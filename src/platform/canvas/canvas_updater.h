#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/scene/world.h"

namespace velkor {

class Graphic;
class SceneObject;

/// Keeps the canvases fitted to the screen, and rebuilds the layouts and meshes marked dirty.
class CanvasUpdater : public FrameService {
 public:
  void QueueMesh(Graphic& graphic);
  void QueueLayout(SceneObject& root);
  void Update();

  /// Counts since the world began.
  long meshRebuilds = 0;
  long layoutRebuilds = 0;

 private:
  void OnPhase(Phase phase) override;
  void FitCanvases();
  void RebuildLayouts();
  void RebuildMeshes();

  std::vector<Ref<Graphic>> dirtyMeshes;
  std::vector<Ref<SceneObject>> dirtyLayouts;
  Ref<SceneObject> layoutInProgress;
  bool isUpdating = false;
};

}  // namespace velkor
