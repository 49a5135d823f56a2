#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/frame_parser.h"
#include "net/net_listener.h"
#include "net/packet_codec.h"
#include "net/tcp_socket_client.h"
#include "net/waiting_queue.h"

namespace velkor {

/// The game-server connection: texts in length-prefixed frames. Received texts, states and errors
/// go to the listener. It also offers the packet codec, which is not wired to the socket.
class GameTcpClient final : public PacketCodec {
 public:
  /// Starts connecting at once.
  GameTcpClient(std::string ip, int port, std::shared_ptr<NetListener> listener = NetRelay::Get());

  /// Sends one frame; it is dropped unless connected.
  void Send(std::string_view json);

  void Close() { tcp.Close(); }

 private:
  void ProcessHandler(std::string_view bytes);
  void StateChangedHandler(TcpSocketClient::State state);
  void ErrorHandler(const std::string& text);
  void ProcessMessage(std::string bytes) override;
  void RejectStream(const std::string& reason) override;

  const std::shared_ptr<NetListener> listener;
  /// What waits for the scripts of this connection.
  const std::shared_ptr<WaitingTally> waiting = std::make_shared<WaitingTally>();
  FrameParser frames;   ///< The worker thread's.
  TcpSocketClient tcp;  ///< Last, so that it falls silent before the rest is destroyed.
};

}  // namespace velkor
