#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace velkor {

/// Takes what the network receives. Every call may come from a worker thread, so an implementation
/// only queues what it is given for the main loop. It may refuse what a peer sends when too much of
/// it waits already, and the connection then closes.
class NetListener {
 public:
  virtual ~NetListener() = default;

  /// The text of one game-server frame. False if it is refused.
  virtual bool ReceiveFromSocket(std::string text) = 0;
  /// The game connection's new `TcpSocketClient::State`.
  virtual void ReceiveFromSocketState(int state) = 0;
  virtual void ReceiveFromSocketError(std::string text) = 0;
  /// A room message without its "$". False if it is refused.
  virtual bool ReceiveFromPvpSocket(std::string line) = 0;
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

  bool ReceiveFromSocket(std::string text) override;
  void ReceiveFromSocketState(int state) override;
  void ReceiveFromSocketError(std::string text) override;
  bool ReceiveFromPvpSocket(std::string line) override;
  void ReceiveFromPvpSocketState(int state) override;
  void NetError(int errorCode, std::string error, std::string sendData) override;
  void AddCallFromAsync(std::function<void()> action) override;

 private:
  /// What is dropped for want of a listener is taken: nothing of it waits.
  template <typename Result, typename... Arguments>
  Result Pass(Result (NetListener::*call)(Arguments...), Arguments... arguments);

  std::mutex mutex;
  NetListener* listener = nullptr;
};

}  // namespace velkor
