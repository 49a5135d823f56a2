/*
 * Collects layouts and meshes marked dirty and rebuilds them together once a frame, in the Layout
 * phase. Update fits the canvases, then repeats the layouts until none is dirty, then does the
 * same for the meshes. Both queues are emptied before they are walked, so whatever a rebuild marks
 * dirty lands in the next round.
 */
#include "platform/canvas/canvas_updater.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout/layout.h"
#include "platform/render/running.h"

namespace velkor {
namespace {

/// A rebuild may call for others. What is still dirty after this many rounds waits a frame.
constexpr int kMaxRounds = 8;

}  // namespace

// Duplicates are allowed here, because RebuildMeshes skips an entry whose needsRebuild flag is
// already cleared.
void CanvasUpdater::QueueMesh(Graphic& graphic) {
  dirtyMeshes.push_back(graphic);
}

void CanvasUpdater::QueueLayout(SceneObject& root) {
  const Ref<SceneObject> ref = root;
  // A layout that marks its own root dirty while being rebuilt is ignored; otherwise it would use
  // up every round.
  if (ref != layoutInProgress && std::ranges::count(dirtyLayouts, ref) == 0) {
    dirtyLayouts.push_back(ref);
  }
}

void CanvasUpdater::Update() {
  // A call made from within a rebuild returns at once, as the outer call is still working through
  // the queues.
  if (std::exchange(isUpdating, true)) return;
  FitCanvases();
  for (int round = 0; round < kMaxRounds; ++round) {
    RebuildLayouts();
    if (dirtyLayouts.empty()) break;
  }
  // Meshes come after layouts so that they are built from the final rectangles. A layout queued
  // from here on waits for the next Update.
  for (int round = 0; round < kMaxRounds; ++round) {
    RebuildMeshes();
    if (dirtyMeshes.empty()) break;
  }
  isUpdating = false;
}

void CanvasUpdater::OnPhase(Phase phase) {
  if (phase == Phase::Input) FitCanvases();
  if (phase == Phase::Layout) Update();
}

void CanvasUpdater::FitCanvases() {
  for (const Ref<Canvas> canvas : Running<Canvas>::All()) {
    Guarded([&] { canvas->Fit(); });
  }
}

void CanvasUpdater::RebuildLayouts() {
  for (const Ref<SceneObject> root : std::exchange(dirtyLayouts, {})) {
    // A root that is gone or inactive is dropped, not kept for later.
    if (!root || !root->IsActiveInScene()) continue;
    ++layoutRebuilds;
    layoutInProgress = root;
    Guarded([&] { Layout::RebuildNow(*root); });
    layoutInProgress = nullptr;
  }
}

void CanvasUpdater::RebuildMeshes() {
  for (const Ref<Graphic> graphic : std::exchange(dirtyMeshes, {})) {
    // The flag is cleared before the rebuild, so a graphic marked dirty during it can queue again.
    // One that is not running also loses its flag and its place.
    if (graphic && std::exchange(graphic->needsRebuild, false) && graphic->IsRunning()) {
      graphic->UpdateGeometry();
    }
  }
}

}  // namespace velkor
