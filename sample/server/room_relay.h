#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample/server/tcp_server.h"

namespace velkor {

/// The stand-in room server: one room, whose members see each other sail.
///
/// | A client sends        | What happens                                                        |
/// |-----------------------|---------------------------------------------------------------------|
/// | 15 `EnterPvpServer`   | it is told its seat: "15|id|camp|x|y"                               |
/// | 1 `Joingame`          | it and each member are told of each other: "23|id|camp|x|y"         |
/// | anything else         | every member gets it, the sender included, without the counter      |
/// | nothing: it has left  | the members see its ship taken off the board: "26|id|3"             |
///
/// A member goes by the id in its `Joingame`; the seat's id is one that nobody else is offered.
class RoomRelay : public TcpService {
 public:
  Messages OnReceived(int client, std::string_view bytes) override;
  Messages OnDisconnected(int client) override;

 private:
  using Fields = std::vector<std::string>;

  struct Guest {
    /// Seats alternate between two camps that face each other.
    explicit Guest(int client);

    /// "id|camp|x|y".
    std::string Describe() const;

    std::string id;
    int camp;
    std::string position;  ///< "x|y", as last reported.
    bool joined = false;
    std::string unfinished;  ///< Received text after the last "$".
  };

  void Handle(int client, const std::string& line, Messages& answers);
  void Join(int client, Messages& answers);
  void Broadcast(const std::string& message, Messages& answers) const;

  std::map<int, Guest> guests;
};

}  // namespace velkor
