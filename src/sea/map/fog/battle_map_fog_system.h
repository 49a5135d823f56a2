#pragma once

#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class FOWRender;

/// Ties the fog system to the sea scene: it makes sure that there is one, shows the overlay while
/// that is to be drawn, and destroys both with itself.
class BattleMapFogSystem : public Component {
 public:
  static void Describe(TypeBuilder<BattleMapFogSystem>& type);

  void Init();
  void Dispose();
  void UpdateRenders();
  static void ActivateRender(Ref<FOWRender> render, bool active);
  /// Revealers look after themselves, through `FOWSystem`: these two do nothing.
  void UpdateRevealers(int /*deltaMS*/) {}
  void AddTempRevealer(Vector3 /*position*/, float /*radius*/, int /*leftMS*/) {}

  Ref<SceneObject> objFOWRender;
  std::vector<Ref<SceneObject>> listRevealers;  ///< A scene may list some; they reveal nothing.

 private:
  void OnStart() override { Init(); }
  void OnFrame() override { UpdateRenders(); }
  void OnDestroy() override { Dispose(); }

  Ref<FOWRender> overlay;
};

}  // namespace velkor
