/*
 * Gives scenarios a server to play against and a second client in its room. The static methods
 * hold nothing themselves: they reach one RunningServers and one RoomGuest through the world, so
 * all calls of a scenario share them. Files travel from Publish through a folder to the server,
 * while room messages go out through the guest's stream and come back into a text that the script
 * can read.
 */
#include "tools/scenario/scenario_servers.h"

#include <future>
#include <mutex>

#include "platform/assets/archive.h"
#include "platform/core/file.h"
#include "platform/core/type_builder.h"
#include "platform/io/http_transfer.h"
#include "platform/io/tcp_stream.h"
#include "platform/scene/world.h"
#include "sample/server/standin.h"

namespace velkor {
namespace {

struct RunningServers {
  RunningServers() { HttpTransfer::TrustAuthority(standin.AuthorityPem()); }

  TemporaryFolder resources;
  Standin standin{{.resourceFolder = resources.Path()}};
};

/// A connection to the room, as another client would have.
class RoomGuest {
 public:
  RoomGuest() {
    // Makes connecting a blocking call: get() below waits until one of the two callbacks has
    // answered, so a guest that was built is connected.
    std::future<bool> isConnected = connecting.get_future();
    stream.Connect("127.0.0.1", World::Get<RunningServers>().standin.RoomPort(),
                   {.connected = [&] { connecting.set_value(true); },
                    .connectFailed = [&](const std::string&) { connecting.set_value(false); },
                    .received = [this](std::string_view bytes) { Hear(bytes); },
                    .failed = [](const std::string&) {}});
    if (!isConnected.get()) throw Error("the stand-in room cannot be reached");
  }

  // Appends a running number and the end sign: sending "7|hi" twice gives "7|hi|0$" and then
  // "7|hi|1$".
  void Send(const std::string& message) { stream.Write(fmt::format("{}|{}$", message, sent++)); }
  void Leave() { stream.Close(); }

  std::string Heard() {
    // Locked because the stream may deliver bytes while a script reads; the caller gets a copy.
    const std::scoped_lock lock(mutex);
    return heard;
  }

 private:
  void Hear(std::string_view bytes) {
    const std::scoped_lock lock(mutex);
    // Bytes are added as they arrive, so the text can end in the middle of a message.
    heard += bytes;
  }

  std::promise<bool> connecting;
  int sent = 0;
  std::mutex mutex;
  std::string heard;
  TcpStream stream;  ///< Last, so that it falls silent first.
};

}  // namespace

void ScenarioServers::Describe(TypeBuilder<ScenarioServers>& type) {
  type.Name("Servers")
      .Property<&ScenarioServers::ServerIP>("serverIP", Scripted)
      .Property<&ScenarioServers::AssetIP>("assetIP", Scripted)
      .Method<&ScenarioServers::Publish>("Publish", Scripted)
      .Method<&ScenarioServers::PackBundle>("PackBundle", Scripted)
      .Method<&ScenarioServers::TellRoom>("TellRoom", Scripted)
      .Method<&ScenarioServers::HeardInRoom>("HeardInRoom", Scripted)
      .Method<&ScenarioServers::LeaveRoom>("LeaveRoom", Scripted)
      .Method<&Md5Hex>("Md5", Scripted);
}

std::string ScenarioServers::ServerIP() {
  return World::Get<RunningServers>().standin.ServerIP();
}

std::string ScenarioServers::AssetIP() {
  return World::Get<RunningServers>().standin.AssetIP();
}

void ScenarioServers::Publish(const std::string& name, const std::string& bytes) {
  // The server needs no notice, as this is the folder it was given as its resourceFolder.
  WriteFile(World::Get<RunningServers>().resources.Path() + "/" + name, bytes);
}

std::string ScenarioServers::PackBundle(const std::string& name,
                                        const std::map<std::string, std::string>& files) {
  return Archive::Pack(name, files);
}

void ScenarioServers::TellRoom(const std::string& message) {
  World::Get<RoomGuest>().Send(message);
}

std::string ScenarioServers::HeardInRoom() {
  // The guest joins on first use, so a script must call this or TellRoom before anything is said
  // that it wants to hear.
  return World::Get<RoomGuest>().Heard();
}

void ScenarioServers::LeaveRoom() {
  // Only the stream is closed. The guest remains in the world, so what it heard can still be read,
  // but a later TellRoom does not connect it again.
  World::Get<RoomGuest>().Leave();
}

}  // namespace velkor
