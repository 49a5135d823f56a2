#pragma once

#include "platform/core/vector.h"

union SDL_Event;

namespace velkor {

/// Posts a mouse, finger or keyboard event to `Input`, and ignores any other. `windowSize` is in
/// the window system's units, which on a dense display are larger than the screen's pixels.
void PostInput(const SDL_Event& event, Vector2 windowSize);

}  // namespace velkor
