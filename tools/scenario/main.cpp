/*
 * Turns the command line into ScenarioOptions, runs that one scenario and reports the outcome in
 * the log and the exit code.
 */
#include <CLI/CLI.hpp>

#include "tools/scenario/scenario_runner.h"

int main(int argc, char** argv) {
  using namespace velkor;
  ScenarioOptions options;
  options.client.contentFolder = Client::DefaultContentFolder();

  CLI::App program("Plays a Lua scenario on the whole client, off screen, on a stepped clock.",
                   "velkor-scenario");
  // Applies to the options added after it and records their values at that moment, so the content
  // folder has to be filled in before.
  program.option_defaults()->always_capture_default();
  program.add_option("file", options.file, "The scenario")->required()->check(CLI::ExistingFile);
  program.add_option("--out", options.outputFolder, "Where its pictures go");
  program.add_option("--seed", options.seed, "The seed of the game's random generator");
  program.add_option("--width", options.client.width, "The screen's width in pixels");
  program.add_option("--height", options.client.height, "The screen's height");
  program.add_option("--content", options.client.contentFolder, "The game to play it on");
  CLI11_PARSE(program, argc, argv);

  // The false keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", false);  // Nobody listens to a stepped clock.
  const LogHook console(Log::Print);
  // Stays false when Run throws, so a failed script and an unexpected error both end in failure.
  bool hasPassed = false;
  Guarded([&] { hasPassed = ScenarioRunner(options).Run(); });
  Log::Info("{}: {}", options.file, hasPassed ? "passed" : "FAILED");
  return hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
