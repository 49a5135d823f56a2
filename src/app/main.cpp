/*
 * Runs the game in a shown window until the world asks to quit. The command line overrides the
 * default options, an extra certificate authority is added if one is named, and Play then builds
 * the client and steps it once per frame by the real time that has passed. A standard exception
 * from either step is logged and becomes the failure exit code.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/client.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/io/http_transfer.h"

namespace velkor {
namespace {

constexpr int kSmallestWindow = 160;
constexpr int kLargestWindow = 8192;

/// Seconds. A little under a 60 Hz display's frame, so that such a display sets the pace itself.
constexpr double kShortestFrame = 1.0 / 62;

// XDG_DATA_HOME comes first, then HOME. With neither set the folder is relative to the working
// directory: "./.local/share/velkor".
std::string DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME")) return std::string(data) + "/velkor";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/velkor";
}

void Play(const ClientOptions& options) {
  Client client(options);
  const auto start = std::chrono::steady_clock::now();
  // A steady clock never runs backwards, so a change of the system time cannot make a step
  // negative. The start is captured by value because the function is kept in the world.
  client.world.realClock = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  for (double last = 0; !client.world.IsQuitRequested();) {
    client.window->PumpEvents();
    const double now = client.world.realClock();
    client.world.Step(now - last);
    client.window->Present();
    // The wait is counted from the start of the frame, not from its end. With 1/62 s, about 16 ms,
    // a frame that took 10 ms sleeps for about 6, and one that took 20 does not sleep; the next
    // step is then longer to match.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(now + kShortestFrame));
    last = now;
  }
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv) {
  using namespace velkor;
  ClientOptions options{.dataFolder = DefaultDataFolder(),
                        .contentFolder = Client::DefaultContentFolder(),
                        .window = Window::Kind::Shown};

  CLI::App program("Velkor, a naval adventure. The options stand in for the device.", "velkor");
  // Options take these defaults when they are added, so this line must come before them.
  program.option_defaults()->always_capture_default();
  const CLI::Range windowSide(kSmallestWindow, kLargestWindow);
  program.add_option("--width", options.width, "The window's width in pixels")->check(windowSide);
  program.add_option("--height", options.height, "The window's height")->check(windowSide);
  program.add_option("--data", options.dataFolder, "Where settings and updated bundles are kept");
  program.add_option("--content", options.contentFolder, "The game, as velkor-pack wrote it");
  std::string authorityFile;
  program.add_option("--trust", authorityFile, "A certificate authority (PEM) to trust as well")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(program, argc, argv);

  const LogHook console(Log::Print);
  try {
    // Done before Play, so the authority is in place before the client is built.
    if (!authorityFile.empty()) HttpTransfer::TrustAuthority(ReadFile(authorityFile).value_or(""));
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    Log::Error("{}", problem.what());
    return EXIT_FAILURE;
  }
}
