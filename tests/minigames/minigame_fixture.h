#pragma once

#include "minigames/minigame_types.h"
#include "platform/animation/animation_types.h"
#include "platform/canvas/canvas_types.h"
#include "platform/physics/physics.h"
#include "platform/render/render_types.h"
#include "platform/tween/tweens.h"
#include "tests/support/frame_fixture.h"

namespace velkor {

/// A started client with empty atlases and no sounds. The bundle "kit" holds the templates `Node`,
/// `Picture` and `Label`.
class MinigameTest : public FrameTest {
 protected:
  /// `script` runs as the Lua host starts.
  explicit MinigameTest(const std::string& script = "") {
    RegisterRenderTypes(types);
    RegisterCanvasTypes(types);
    RegisterPhysicsTypes(types);
    RegisterTweenTypes(types);
    RegisterAnimationTypes(types);
    RegisterMinigameTypes(types);
    Install("Sound", {});
    for (const std::string atlas : {"AtlasCaptainSkillIcon", "AtlasMilitaryRank"}) {
      Install(atlas, {{atlas + ".atlas", "{}"}});
    }
    AddBundle("kit", {{"Node.json", R"({"RectTransform": {}})"},
                      {"Picture.json", R"({"RectTransform": {}, "Image": {}})"},
                      {"Label.json", R"({"RectTransform": {}, "Text": {}})"}});
    StartLua(script);
  }
};

}  // namespace velkor
