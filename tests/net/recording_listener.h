#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "net/net_listener.h"
#include "tests/support/mailbox.h"

namespace velkor {

/// Stands where the Lua host would, attached to the world's relay for as long as it lives.
class RecordingListener : public NetListener {
 public:
  RecordingListener() { relay->Attach(*this); }
  ~RecordingListener() override { relay->Detach(*this); }

  void ReceiveFromSocket(WaitingMessage text) override {
    events.Put("frame " + text.text);
    Keep(std::move(text));
  }
  void ReceiveFromSocketState(int state) override { events.Put("state " + std::to_string(state)); }
  void ReceiveFromSocketError(std::string text) override { events.Put("error " + text); }
  void ReceiveFromPvpSocket(WaitingMessage line) override {
    events.Put(line.text);
    Keep(std::move(line));
  }
  void ReceiveFromPvpSocketState(int state) override {
    events.Put("socket_state|" + std::to_string(state));
  }
  void NetError(int code, std::string, std::string data) override {
    events.Put("failed " + std::to_string(code) + " " + data);
  }
  void AddCallFromAsync(std::function<void()> action) override { calls.Put(std::move(action)); }

  /// How many of the frames and room messages that it keeps have been dropped.
  size_t CountDropped() const {
    const std::lock_guard lock(keptMutex);
    return std::ranges::count_if(kept, &WaitingMessage::IsDropped);
  }

  Mailbox<std::string> events;
  /// Whether it keeps the frames and room messages waiting, as scripts that take none would.
  std::atomic<bool> isKeeping = false;
  Mailbox<std::function<void()>> calls;

 private:
  void Keep(WaitingMessage message) {
    const std::lock_guard lock(keptMutex);
    if (isKeeping) kept.push_back(std::move(message));
  }

  mutable std::mutex keptMutex;
  std::vector<WaitingMessage> kept;

  std::shared_ptr<NetRelay> relay = NetRelay::Get();
};

}  // namespace velkor
