/*
 * Reads the command line into PackOptions and hands it to Pack, with the client's type
 * registration so that content is checked against the client's own classes. Problems come back as
 * exceptions, which are logged and turned into a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/client_types.h"
#include "platform/core/log.h"
#include "tools/pack/packer.h"

int main(int argc, char** argv) {
  using namespace velkor;
  PackOptions options{.registerTypes = RegisterClientTypes};

  CLI::App program("Turns a content folder into bundles, a manifest and a version list.",
                   "velkor-pack");
  program.add_option("content", options.contentFolder, "See docs/content.md")
      ->required()
      ->check(CLI::ExistingDirectory);
  program.add_option("out", options.outputFolder, "What the client takes as --content")->required();
  program
      .add_option("--stamp", options.stamp,
                  "The list's version: raise it with each update you publish")
      ->capture_default_str();
  program.add_option("--cache", options.cacheFolder, "Keeps rendered SVG files between runs");
  // Returns from main on --help or wrong arguments, so nothing is packed then.
  CLI11_PARSE(program, argc, argv);

  setenv("SDL_AUDIODRIVER", "dummy", true);  // Checking sounds needs no device.
  const LogHook console(Log::Print);
  try {
    Pack(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    Log::Error("{}", problem.what());
    return EXIT_FAILURE;
  }
}
