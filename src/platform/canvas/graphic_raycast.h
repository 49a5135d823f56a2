#pragma once

#include <vector>

#include "platform/canvas/graphic.h"

namespace velkor {

class Camera;

struct GraphicHit {
  Ref<Graphic> graphic;
  Ref<Camera> camera;  ///< Its canvas's `EventCamera`.
};

/// The ray-cast targets under a screen point on all canvases, topmost first. What a mask cuts off
/// or a group lets pointers through is left out; what is merely transparent is not.
std::vector<GraphicHit> RaycastGraphics(Vector2 screenPoint);

}  // namespace velkor
