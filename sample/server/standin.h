#pragma once

#include <string>

#include "sample/server/https_server.h"
#include "sample/server/tcp_server.h"

namespace velkor {

/// The least of the game's servers that the sample needs, all on loopback: a game server that
/// echoes every frame, the room relay, and an HTTPS site.
///
/// | HTTPS request            | Answer                                                           |
/// |--------------------------|------------------------------------------------------------------|
/// | POST /servers            | "host|game port|room port"                                       |
/// | POST /echo               | the field "data"                                                 |
/// | POST /form               | each field as "name=value", a line each, ordered by name         |
/// | POST /log                | empty; the field "data" goes to the log                          |
/// | GET /android/NAME[_TAG]  | the file NAME of the resource folder                             |
class Standin {
 public:
  struct Options {
    int httpsPort = kAnyPort;
    /// A version list and its bundles, as the packer writes them. Empty: no resources are served.
    std::string resourceFolder;
  };

  /// Serves from here on; throws if the port is taken.
  explicit Standin(Options options);

  /// The client's build settings `serverIP` and `assetIP` for these servers.
  std::string ServerIP() const { return site.HostAndPort(); }
  std::string AssetIP() const;

  const std::string& AuthorityPem() const { return site.AuthorityPem(); }
  int GamePort() const { return game.Port(); }
  int RoomPort() const { return room.Port(); }

 private:
  HttpsServer::Reply AnswerPost(const HttpsServer::Request& request) const;
  HttpsServer::Reply AnswerGet(const HttpsServer::Request& request) const;

  const std::string resourceFolder;
  TcpServer game;
  TcpServer room;
  HttpsServer site;  ///< Last, as its threads read the rest.
};

}  // namespace velkor
