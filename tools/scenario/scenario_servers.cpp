#include "tools/scenario/scenario_servers.h"

#include "platform/assets/archive.h"
#include "platform/core/file.h"
#include "platform/core/type_builder.h"
#include "platform/io/http_transfer.h"
#include "platform/scene/world.h"
#include "sample/server/standin.h"

namespace velkor {
namespace {

struct RunningServers {
  RunningServers() { HttpTransfer::TrustAuthority(standin.AuthorityPem()); }

  TemporaryFolder resources;
  Standin standin{{.resourceFolder = resources.Path()}};
};

}  // namespace

void ScenarioServers::Describe(TypeBuilder<ScenarioServers>& type) {
  type.Name("Servers")
      .Property<&ScenarioServers::ServerIP>("serverIP", Scripted)
      .Property<&ScenarioServers::AssetIP>("assetIP", Scripted)
      .Method<&ScenarioServers::Publish>("Publish", Scripted)
      .Method<&ScenarioServers::PackBundle>("PackBundle", Scripted)
      .Method<&Md5Hex>("Md5", Scripted);
}

std::string ScenarioServers::ServerIP() {
  return World::Get<RunningServers>().standin.ServerIP();
}

std::string ScenarioServers::AssetIP() {
  return World::Get<RunningServers>().standin.AssetIP();
}

void ScenarioServers::Publish(const std::string& name, const std::string& bytes) {
  WriteFile(World::Get<RunningServers>().resources.Path() + "/" + name, bytes);
}

std::string ScenarioServers::PackBundle(const std::string& name,
                                        const std::map<std::string, std::string>& files) {
  return Archive::Pack(name, files);
}

}  // namespace velkor
