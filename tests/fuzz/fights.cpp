// The fight tables, the fight data that starts a battle, and recorded fights, read as the fight
// scene reads them; a battle that can be built is played for a while.
//
// The input is sections (see `Sections`): "--- SkillData" and the other table names replace that
// sample table; "--- crew" or "--- ship" is the data of a battle of that kind; "--- replay" is a
// recording. Without a battle section, the sample crew battle is played on the tables.

#include <map>

#include "fight/engine/data/fight_data.h"
#include "fight/engine/data/static_data.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/host/fight_battle_composite_behaviour.h"
#include "fight/engine/host/fight_battle_reporter_behaviour.h"
#include "fight/engine/reports/fight_replay_text.h"
#include "platform/core/error.h"
#include "platform/core/json_records.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "tests/fuzz/fuzz_support.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

/// Enough for the opening and the first skills; a whole battle takes some thousands.
constexpr int kStepsPlayed = 400;

bool ReadTables(const std::vector<Section>& sections) {
  try {
    World::Get<FightStore>().tables.Init(
        [&](const std::string& name) -> std::optional<std::string> {
          for (const Section& section : sections) {
            if (section.head == name) return section.body;
          }
          static std::map<std::string, std::string> sample;
          if (!sample.contains(name)) sample[name] = SampleFile("bundles/Fight3D/" + name + ".txt");
          return sample[name];
        });
    return true;
  } catch (const Error&) {
    return false;
  }
}

void Play(FightTypeCode type, const std::string& input) {
  Random::Seed(1);
  const auto host = SceneObject::Create("Fight")->AddComponent<FightBattleCompositeBehaviour>();
  try {
    host->InitFight(type, FromJson<FightData>(input, "fight data"));
  } catch (const Error&) {
    return;
  }
  host->SetAutoSkill(true);
  host->PrepareFight();
  host->StartBattle();
  for (int step = 0; step < kStepsPlayed && host->IsFight(); ++step) {
    World::Current().Step(Time::kFixedStep);
  }
}

void ReadRecording(const std::string& text) {
  FightReplayText replay;
  try {
    replay = FightReplayText::Parse(text);
  } catch (const Error&) {
    return;
  }
  const std::string written = replay.ToString();
  Expect(FightReplayText::Parse(written).ToString() == written,
         "a recording reads back as written");

  const auto host = SceneObject::Create("Replay")->AddComponent<FightBattleReporterBehaviour>();
  (void)host->InitReport(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<Section> sections = Sections(Expand(Text(data, size)));
  const FuzzWorld world;
  if (!ReadTables(sections)) return 0;

  bool played = false;
  for (const Section& section : sections) {
    if (section.head == "crew" || section.head == "ship") {
      Play(section.head == "crew" ? FightTypeCode::Crew : FightTypeCode::Ship, section.body);
      played = true;
    } else if (section.head == "replay") {
      ReadRecording(section.body);
      played = true;
    }
  }
  static const std::string sampleBattle = SampleFile("bundles/Fight3D/inputs/CrewBattle.txt");
  if (!played) Play(FightTypeCode::Crew, sampleBattle);
  return 0;
}
