/*
 * Sets up a world for tests of the spaces and records what native code tells Lua. Calls to
 * `Event.Call` and `AdventureIsland.AddAdventureClick` append a line to the Lua table `heard`, and
 * `Heard()` joins the lines, so a test can compare the whole sequence, order and absences
 * included.
 */
#pragma once

#include "frame/load/load_tools.h"
#include "platform/animation/animation_types.h"
#include "platform/canvas/canvas_types.h"
#include "platform/gesture/gestures.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/render_types.h"
#include "platform/scene/transform.h"
#include "sea/sea_types.h"
#include "spaces/space_types.h"
#include "tests/support/frame_fixture.h"

namespace velkor {

MATCHER_P(IsAt, place, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
  return Distance(arg, place) < 0.01f;
}

/// A world with the types of the spaces, and Lua tables that note what they are told.
class SpaceTest : public FrameTest {
 protected:
  SpaceTest() {
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    RegisterCanvasTypes(types);
    RegisterAnimationTypes(types);
    RegisterSeaTypes(types);
    RegisterSpaceTypes(types);
    // Comes after the registrations, because the Lua host starts with the types known by then.
    // `AdventureIsland` is kept if it already exists, so only its click function is replaced.
    StartLua(R"(
      heard = {}
      Event = {Call = function(type, name) table.insert(heard, type .. " " .. name) end}
      AdventureIsland = AdventureIsland or {}
      function AdventureIsland.AddAdventureClick(id) table.insert(heard, "cell " .. id) end)");
  }

  /// What the scripts have been told, joined by ", ".
  std::string Heard() { return RunLua("return table.concat(heard, ', ')").As<std::string>(); }

  static Ref<SceneObject> Named(const std::string& path) { return SceneObject::Find(path); }
  static Vector3 PlaceOf(const std::string& path) { return Named(path)->GetTransform().Position(); }
  static Vector3 Eye() { return PlaceOf("Camera"); }

  Gestures& gestures = Gestures::Get();
};

}  // namespace velkor
