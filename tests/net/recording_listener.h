#pragma once

#include "net/net_listener.h"
#include "tests/support/mailbox.h"

namespace velkor {

/// Stands where the Lua host would, attached to the world's relay for as long as it lives.
class RecordingListener : public NetListener {
 public:
  RecordingListener() { relay->Attach(*this); }
  ~RecordingListener() override { relay->Detach(*this); }

  void ReceiveFromSocket(std::string text) override { events.Put("frame " + text); }
  void ReceiveFromSocketState(int state) override { events.Put("state " + std::to_string(state)); }
  void ReceiveFromSocketError(std::string text) override { events.Put("error " + text); }
  void ReceiveFromPvpSocket(std::string line) override { events.Put(line); }
  void NetError(int code, std::string, std::string data) override {
    events.Put("failed " + std::to_string(code) + " " + data);
  }
  void AddCallFromAsync(std::function<void()> action) override { calls.Put(std::move(action)); }

  Mailbox<std::string> events;
  Mailbox<std::function<void()>> calls;

 private:
  std::shared_ptr<NetRelay> relay = NetRelay::Get();
};

}  // namespace velkor
