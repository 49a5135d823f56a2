#pragma once

#include "platform/host/window.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/render_types.h"
#include "platform/scene/device.h"
#include "tests/support/world_test.h"

namespace velkor {

/// Whether a colour is "#rrggbb", but for rounding.
MATCHER_P(Looks, text, "") {
  const Color off = arg - Color::Parse(text);
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.04f;
}

/// A world that really draws, off screen. Its camera looks along +z from z = -10 and shows, on
/// black, from -5 to 5 both ways.
class PictureTest : public WorldTest {
 protected:
  static constexpr int kPixels = 100;

  static void SetUpTestSuite() { window.emplace(Window::Kind::OffScreen, kPixels, kPixels); }
  static void TearDownTestSuite() { window.reset(); }

  PictureTest() {
    RegisterRenderTypes(types);
    World::Get<Device>().width = World::Get<Device>().height = kPixels;
    drawing.Start(Drawing::Mode::OnRequest);
    camera = Spawn(R"({"Transform": {"localPosition": [0, 0, -10]},
                       "Camera": {"orthographic": true}})")
                 ->GetComponent<Camera>();
  }

  /// The screen's colour where the camera shows a point of the plane z = 0.
  Color ColorAt(float x, float y) {
    const Vector3 pixel = camera->WorldToScreenPoint({x, y, 0});
    return drawing.Capture()->GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
  }

  static inline std::optional<Window> window;
  Drawing& drawing = World::Get<Drawing>();
  Ref<Camera> camera;
};

}  // namespace velkor
