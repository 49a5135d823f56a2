/*
 * Runs the loopback servers as a console program until a signal ends it. The command line fills
 * the options, the end signals are blocked, and only then are the servers built. The main thread
 * prints the address and sleeps in sigwait; a signal lets it leave the scope, which destroys the
 * servers in order.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "sample/server/standin.h"

namespace {

/// The port in the sample's `serverIP`.
constexpr int kSamplePort = 11001;

/// Holds back the signals that end the program, in the threads started from now on as well.
sigset_t BlockEndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&signals, signal);
  }
  // A new thread inherits the mask of the one that starts it, so this must run before the servers
  // start theirs. A thread left unblocked could take the signal, whose default action ends the
  // process without running destructors.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velkor;

  Standin::Options options{.httpsPort = kSamplePort};
  std::string authorityFile;
  CLI::App arguments("Loopback stand-ins for the game's servers");
  arguments.add_option("--port", options.httpsPort, "The HTTPS port; 0 takes a free one")
      ->capture_default_str();
  arguments
      .add_option("--resources", options.resourceFolder, "A packed folder to serve updates from")
      ->check(CLI::ExistingDirectory);
  arguments.add_option("--authority", authorityFile,
                       "Where to write the certificate that clients must trust");
  CLI11_PARSE(arguments, argc, argv);

  const LogHook console(Log::Print);
  try {
    const sigset_t endSignals = BlockEndSignals();
    const Standin standin(options);
    // Written before the ready line, so whoever waits for that line finds the certificate in
    // place.
    if (!authorityFile.empty()) WriteFile(authorityFile, standin.AuthorityPem());
    // Scripts wait for this line.
    std::cout << "Stand-in servers ready at https://" << standin.ServerIP() << std::endl;
    int received = 0;
    sigwait(&endSignals, &received);
  } catch (const std::exception& error) {
    std::cerr << "Stand-in servers: " << error.what() << std::endl;
    return 1;
  }
}
