#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_types.h"
#include "platform/render/render_types.h"
#include "tests/support/world_test.h"

namespace velkor {

/// A world with an overlay canvas that fills its 1280 x 720 screen.
class CanvasFixture : public WorldTest {
 protected:
  CanvasFixture() {
    RegisterRenderTypes(types);
    RegisterCanvasTypes(types);
    canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}})")->GetComponent<Canvas>();
  }

  /// Spawns the template on the canvas, and answers its component of this class.
  template <class T>
  T& Put(const std::string& templateJson) {
    return *Spawn(templateJson, canvas->GetTransform())->GetComponent<T>();
  }

  Ref<Canvas> canvas;
};

}  // namespace velkor
