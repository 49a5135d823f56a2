#pragma once

#include <atomic>
#include <cstdint>

#include "net/net_listener.h"
#include "tests/support/mailbox.h"

namespace velkor {

/// Stands where the Lua host would, attached to the world's relay for as long as it lives.
class RecordingListener : public NetListener {
 public:
  RecordingListener() { relay->Attach(*this); }
  ~RecordingListener() override { relay->Detach(*this); }

  bool ReceiveFromSocket(std::string text) override {
    events.Put("frame " + text);
    return Accept();
  }
  void ReceiveFromSocketState(int state) override { events.Put("state " + std::to_string(state)); }
  void ReceiveFromSocketError(std::string text) override { events.Put("error " + text); }
  bool ReceiveFromPvpSocket(std::string line) override {
    events.Put(line);
    return Accept();
  }
  void ReceiveFromPvpSocketState(int state) override {
    events.Put("socket_state|" + std::to_string(state));
  }
  void NetError(int code, std::string, std::string data) override {
    events.Put("failed " + std::to_string(code) + " " + data);
  }
  void AddCallFromAsync(std::function<void()> action) override { calls.Put(std::move(action)); }

  Mailbox<std::string> events;
  /// How many more frames and room messages it takes, recording the refused one too.
  std::atomic<size_t> accepting = SIZE_MAX;
  Mailbox<std::function<void()>> calls;

 private:
  bool Accept() {
    if (accepting == 0) return false;
    --accepting;
    return true;
  }

  std::shared_ptr<NetRelay> relay = NetRelay::Get();
};

}  // namespace velkor
