#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "net/wire.h"

namespace velkor {

/// The most messages of one connection that may wait, here and for the scripts, which take one a
/// frame: nearly three minutes' worth at 60 frames a second.
inline constexpr size_t kMaxWaitingMessages = 10'000;
/// The most bytes that may wait so: as many as the largest message, which an empty queue takes.
inline constexpr size_t kMaxWaitingBytes = kMaxMessageSize;

/// What a peer has sent and the client not yet handled, first in first out, within the bounds
/// above. It has no lock of its own: its owner's guards it.
class WaitingQueue {
 public:
  /// Takes the message, or refuses it if the queue holds `kMaxWaitingMessages` already, or would
  /// pass `kMaxWaitingBytes` with it; an empty queue takes a message of any size.
  bool Push(std::string message);

  /// Takes a line of the connection's own, such as its new state, past the bounds: there is one
  /// for each change that the client makes.
  void PushReport(std::string line);

  std::optional<std::string> Take();
  std::deque<std::string> TakeAll();

  size_t Size() const { return messages.size(); }

 private:
  std::deque<std::string> messages;
  size_t bytes = 0;
};

}  // namespace velkor
