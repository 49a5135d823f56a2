#pragma once

#include <map>
#include <string>

#include "platform/core/describe.h"

namespace velkor {

/// The stand-in servers as scenarios see them, under the name `Servers`. They run in the scenario's
/// own process, on free ports, from their first use until the world ends.
class ScenarioServers {
 public:
  static void Describe(TypeBuilder<ScenarioServers>& type);

  /// The values for `Scenario.SetBuildInfo` that point the game at them.
  static std::string ServerIP();
  static std::string AssetIP();

  /// Puts the version list, or a bundle under its plain name, on the resource server.
  static void Publish(const std::string& name, const std::string& bytes);

  /// A bundle's bytes, from its files by path.
  static std::string PackBundle(const std::string& name,
                                const std::map<std::string, std::string>& files);

  /// Plays a second client of the room, which connects at first use. `TellRoom` sends "code|fields"
  /// for it; `HeardInRoom` is all the text that it has received.
  static void TellRoom(const std::string& message);
  static std::string HeardInRoom();
  static void LeaveRoom();
};

}  // namespace velkor
