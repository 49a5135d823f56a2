#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/net_listener.h"
#include "net/waiting_queue.h"

namespace velkor {

class AppBoot;

/// The half of the Lua host that worker threads see: what the network receives waits here, first in
/// first out, for the main loop.
class LuaNetQueues : public NetListener {
 public:
  struct ErrorInfo {
    std::string error;
    std::string data;  ///< What the failed request posted.
    int errorCode = 0;
  };

  /// Takes over the network's output. Calls from other threads go to `root`, which must outlive
  /// this.
  void Listen(AppBoot& root);

  void ReceiveFromSocket(WaitingMessage text) final { Append(listReceive, std::move(text)); }
  void ReceiveFromSocketState(int state) final { Append(listState, state); }
  void ReceiveFromSocketError(std::string text) final { Append(listSocketError, std::move(text)); }
  void ReceiveFromPvpSocket(WaitingMessage line) final { Append(listPvpSocket, std::move(line)); }
  void ReceiveFromPvpSocketState(int state) final;
  void NetError(int errorCode, std::string error, std::string sendData) final {
    Append(listError, {std::move(error), std::move(sendData), errorCode});
  }

 protected:
  void StopListening();

  template <class T>
  std::optional<T> Take(std::deque<T>& queue) {
    const std::lock_guard lock(mutex);
    if (queue.empty()) return std::nullopt;
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
  }
  std::optional<std::string> Take(WaitingQueue& queue) {
    const std::lock_guard lock(mutex);
    return queue.Take();
  }

  WaitingQueue listReceive;
  std::deque<int> listState;
  std::deque<ErrorInfo> listError;
  std::deque<std::string> listSocketError;
  WaitingQueue listPvpSocket;

 private:
  void AddCallFromAsync(std::function<void()> action) final;

  template <class T>
  void Append(std::deque<T>& queue, T item) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(item));
  }
  void Append(WaitingQueue& queue, WaitingMessage message) {
    const std::lock_guard lock(mutex);
    queue.Push(std::move(message));
  }

  std::mutex mutex;
  AppBoot* appRoot = nullptr;  ///< Not a `Ref`: those are for the main thread.
  std::shared_ptr<NetRelay> relay;
};

}  // namespace velkor
