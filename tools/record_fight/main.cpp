/*
 * Plays one fight without a window and either writes its recording or compares it with an existing
 * one. main fills Options from the command line, and Run calls Record for the text. Record builds
 * a world, steps it until the fight is over and reads back the file that the report system has
 * written. The comparison relies on equal input, seed and step length giving equal text.
 */
#include <CLI/CLI.hpp>

#include "fight/engine/fight_store.h"
#include "fight/engine/host/fight_battle_composite_behaviour.h"
#include "fight/engine/host/fight_report_info_system.h"
#include "platform/core/file.h"
#include "platform/core/json_records.h"
#include "platform/core/random.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

struct Options {
  std::string tablesFolder;
  std::string inputFile;
  std::string recordingFile;
  FightTypeCode fightType = FightTypeCode::Crew;
  uint64_t seed = 1;
  bool check = false;
};

/// Plays the fight to its end, with the player's skills cast automatically.
std::string Record(const Options& options) {
  const std::string input = ReadFile(options.inputFile).value_or("");

  // Declared before the world, so that it is destroyed after it and the folder outlasts whatever
  // uses its path.
  const TemporaryFolder dataFolder;
  World world;
  World::Get<FightStore>().tables.Init([&](const std::string& name) {
    return ReadFile(options.tablesFolder + "/" + name + ".txt");
  });
  World::Get<Device>().dataFolder = dataFolder.Path();
  // Seeded before the fight is set up, so that numbers drawn during the set-up are repeatable too.
  Random::Seed(options.seed);

  const auto host = SceneObject::Create("Fight")->AddComponent<FightBattleCompositeBehaviour>();
  host->InitFight(options.fightType, FromJson<FightData>(input, options.inputFile));
  FightReportInfoSystem::instance().FightStart(*host, input);
  host->SetAutoSkill(true);
  host->PrepareFight();
  host->StartBattle();
  // The fight is asked only after a first step. The step length is constant, so the computer's
  // speed does not change the result.
  do {
    world.Step(Time::kFixedStep);
  } while (host->IsFight());

  // A missing file is the sign that the fight ended without a game over.
  const std::optional<std::string> recording = ReadFile(FightReportInfoSystem::FilePath());
  if (!recording) throw Error("the fight stopped without a game over");
  return *recording;
}

// With `check` nothing is written. A recording that cannot be read compares unequal to every text,
// so it fails just as a different one does.
void Run(const Options& options) {
  const std::string recording = Record(options);
  if (!options.check) {
    WriteFile(options.recordingFile, recording);
  } else if (ReadFile(options.recordingFile) != recording) {
    throw Error("{} is not how this fight goes now; see docs/fight_rules.md",
                options.recordingFile);
  }
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv) {
  using namespace velkor;
  Options options;

  CLI::App program("Plays a fight with no window and writes its recording.", "velkor-record-fight");
  program.add_option("tables", options.tablesFolder, "The folder of the eight fight tables")
      ->required()
      ->check(CLI::ExistingDirectory);
  program.add_option("input", options.inputFile, "The fight data")
      ->required()
      ->check(CLI::ExistingFile);
  program.add_option("recording", options.recordingFile, "The file to write")->required();
  program.add_flag_callback(
      "--ships", [&] { options.fightType = FightTypeCode::Ship; },
      "A ship battle instead of a crew battle");
  program.add_option("--seed", options.seed, "Of the random generator")->capture_default_str();
  program.add_flag("--check", options.check, "Compares with the file instead of writing it");
  CLI11_PARSE(program, argc, argv);

  const LogHook console(Log::Print);
  return Guarded([&] { Run(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
