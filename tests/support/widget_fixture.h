#pragma once

#include "frame/load/load_tools.h"
#include "platform/animation/animation_types.h"
#include "platform/canvas/canvas_types.h"
#include "platform/render/render_types.h"
#include "platform/scene/rect_transform.h"
#include "tests/support/frame_fixture.h"
#include "ui/ui_types.h"

namespace velkor {

/// An overlay canvas of 1280 x 720 units, one a pixel, for widgets. Link `frame_test_support`.
class WidgetTest : public FrameTest {
 protected:
  static constexpr Vector2 kCentre{640, 360};

  WidgetTest() {
    RegisterRenderTypes(types);
    RegisterCanvasTypes(types);
    RegisterAnimationTypes(types);
    RegisterUiTypes(types);
    canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}})");
  }

  /// Puts a template in the middle of the canvas, lets it start, and answers its T.
  template <class T>
  Ref<T> Add(const std::string& templateJson) {
    const Ref<SceneObject> object = Spawn(templateJson, canvas->GetTransform());
    Step();
    return object->GetComponentInChildren<T>();
  }

  /// The bundle "rig", with a skeleton "figure" whose animations each last 0.1 s.
  void InstallRig() {
    Install("rig", {{"figure.asset", R"({
      "type": "SkeletonData", "bones": {"root": {}}, "slots": {"Hat": {"bone": "root"}},
      "animations": {"idle": {"duration": 0.1}, "idle1": "idle", "idle2": "idle", "bow": "idle"}})"}});
    LoadTools::LoadAssetBundle("rig");
  }

  Ref<SceneObject> canvas;
};

}  // namespace velkor
