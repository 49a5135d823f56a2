#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "net/waiting_queue.h"

namespace velkor {

/// Takes what the network receives. Every call may come from a worker thread, so an implementation
/// only queues what it is given for the main loop. It keeps what the peers send as long as it
/// waits, since that counts against the connection's bounds, and never hands on a dropped message.
class NetListener {
 public:
  virtual ~NetListener() = default;

  /// The text of one game-server frame.
  virtual void ReceiveFromSocket(WaitingMessage text) = 0;
  /// The game connection's new `TcpSocketClient::State`.
  virtual void ReceiveFromSocketState(int state) = 0;
  virtual void ReceiveFromSocketError(std::string text) = 0;
  /// A room message without its "$".
  virtual void ReceiveFromPvpSocket(WaitingMessage line) = 0;
  /// The room connection's new `TcpSocketClient::State`, which the scripts hear among the room's
  /// messages as "socket_state|" and its number.
  virtual void ReceiveFromPvpSocketState(int state) = 0;
  /// A failed HTTP call, with the data it posted.
  virtual void NetError(int errorCode, std::string error, std::string sendData) = 0;
  /// Runs `action` on the main loop, in a later frame pass.
  virtual void AddCallFromAsync(std::function<void()> action) = 0;
};

/// Passes everything on to whichever listener is attached, and drops it while there is none. This
/// is what lets connections and requests outlive a Lua host that is being replaced.
class NetRelay final : public NetListener {
 public:
  /// The world's relay. Ask on the main loop; the result may go to any thread.
  static std::shared_ptr<NetRelay> Get();

  /// Replaces the attached listener, which must be detached before it is destroyed.
  void Attach(NetListener& newListener);

  /// Waits for a call in progress. Does nothing if another listener has been attached since.
  void Detach(const NetListener& oldListener);

  void ReceiveFromSocket(WaitingMessage text) override;
  void ReceiveFromSocketState(int state) override;
  void ReceiveFromSocketError(std::string text) override;
  void ReceiveFromPvpSocket(WaitingMessage line) override;
  void ReceiveFromPvpSocketState(int state) override;
  void NetError(int errorCode, std::string error, std::string sendData) override;
  void AddCallFromAsync(std::function<void()> action) override;

 private:
  template <typename... Arguments>
  void Pass(void (NetListener::*call)(Arguments...), Arguments... arguments);

  std::mutex mutex;
  NetListener* listener = nullptr;
};

}  // namespace velkor
