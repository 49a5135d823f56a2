#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/pvp_msg.h"
#include "net/room_lines.h"
#include "net/tcp_socket_client.h"
#include "net/waiting_queue.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velkor {

class NetListener;

/// The player-versus-player connection to a room server, whose messages are "code|fields$". It is
/// content of the first scene and lives for the whole run. A room that has more waiting, for the
/// next frame and for the scripts, than a `WaitingTally` allows is hung up on, as for a message
/// without an end.
class SocketHelper : public Component {
 public:
  /// Gets one message's fields; the first is its code.
  using ReciveEvent = Event<const std::vector<std::string>&>;
  using ReciveDataHandler = ReciveEvent::Listener;

  static void Describe(TypeBuilder<SocketHelper>& type);

  static Ref<SocketHelper> GetInstance() { return instance; }
  static void SendMsg(PvpMsg type, const std::string& value);

  /// Replaces the current connection, if there is one.
  void ConnectSocket(const std::string& host, int port);
  void CloseSocket();
  void OutGame() { CloseSocket(); }

  /// Sends "code|fields" with the counter and the closing "$".
  void SendMsg(const std::string& item);
  /// Sends the text as it is; dropped unless connected.
  void Write(const std::string& v);

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<SocketHelper> instance;

  int sendSum = 0;  ///< Counts dropped messages too, and goes on across connections.
  /// Raised on the main loop for every message, before those with a code below 100 go to Lua.
  ReciveEvent reciveEvent;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override { CloseSocket(); }

  void SocketStateChangedHandler(TcpSocketClient::State state);
  /// `waiting` counts what the connection of `source` has waiting.
  void SocketReceiveHandler(TcpSocketClient& source, const std::shared_ptr<WaitingTally>& waiting,
                            const std::string& bytes);
  /// Queues each message of `received`, which ends with one. False if they are too many.
  bool QueueMessages(std::string_view received, const std::shared_ptr<WaitingTally>& waiting);
  std::vector<WaitingMessage> TakeLines();

  std::shared_ptr<NetListener> listener;
  RoomLines lines;  ///< The worker's while there is a socket.
  std::mutex queueMutex;
  WaitingQueue recvQueue;                   ///< Whole messages, without their "$".
  std::unique_ptr<TcpSocketClient> socket;  ///< Last, so that it falls silent first.
};

}  // namespace velkor
