/*
 * Opens a fight scene from a template and joins it to a puppet host that takes the place of the
 * rules. Reports go from the host's queue through its reciveEvent to Fight3D, and the player's
 * commands come back as strings that a test can compare. The types are registered in the
 * constructor, so a derived fixture can load templates in its own.
 */
#include "tests/fight/scene/fight_scene_fixture.h"

#include "fight/scene/fight_scene_types.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animation_types.h"
#include "platform/canvas/canvas_types.h"
#include "platform/core/json_records.h"
#include "platform/core/type_builder.h"
#include "platform/render/render_types.h"
#include "platform/scene/transform.h"

namespace velkor {

void PuppetHost::Describe(TypeBuilder<PuppetHost>& type) {
  type.Base<FightCompositeBehaviour>();
}

void PuppetHost::EventCannonClear(const std::string& roleId, CannonEvent event) {
  // The event is written as its number, so CannonBroken on the cannon "port" reads "clear port 2".
  commands.push_back("clear " + roleId + ' ' + std::to_string(static_cast<int>(event)));
}

void PuppetHost::EventShipClear(const std::string& roleId, int index) {
  commands.push_back("rescue " + roleId + ' ' + std::to_string(index));
}

FightSceneTest::FightSceneTest() {
  RegisterRenderTypes(types);
  RegisterCanvasTypes(types);
  RegisterAnimationTypes(types);
  RegisterFightSceneTypes(types);
}

void FightSceneTest::OpenScene(FightTypeCode type, const std::string& input) {
  fight = LoadTools::LoadGameObject("Fight3D", "Battle")->GetComponent<Fight3D>();
  host = fight->Owner().AddComponent<PuppetHost>();
  fight->fightComposite = host;
  fight->fightType = type;
  fight->fightData = FromJson<FightData>(input);
  host->InitFight(type, fight->fightData);
  host->reciveEvent.Subscribe(*fight, &Fight3D::ReportHandler);
}

FrameTest::Files FightSceneTest::Templates(const std::vector<std::string>& names,
                                           const std::string& text) {
  Files files;
  for (const std::string& name : names) {
    files[name + ".json"] = text;
  }
  return files;
}

int FightSceneTest::Count(const std::string& objectName) {
  // A prefix match: "Glow" also counts an object whose longer name begins with it.
  return static_cast<int>(std::ranges::count_if(
      SceneObject::FindAll<Transform>(),
      [&](Ref<Transform> transform) { return transform->Owner().name.starts_with(objectName); }));
}

}  // namespace velkor
