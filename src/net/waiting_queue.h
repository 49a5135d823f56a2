#pragma once

#include <concepts>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/wire.h"

namespace velkor {

/// The most messages of one connection that may wait, in all the queues on their way to the
/// scripts, which take one a frame: nearly three minutes' worth at 60 frames a second.
inline constexpr size_t kMaxWaitingMessages = 10'000;
/// The most bytes that may wait so: as many as the largest message, which a connection with
/// nothing waiting may always send.
inline constexpr size_t kMaxWaitingBytes = kMaxMessageSize;

/// What one connection has waiting, wherever it waits, within the bounds above. A new connection
/// starts from nothing. Past a bound the connection is to be hung up on, so the message that
/// passes it drops all that the connection has waiting, and every later one is refused too.
/// Thread-safe: the connection's worker counts in, and whoever takes a message counts it out.
class WaitingTally {
 public:
  /// False if the message is refused.
  bool Admit(size_t size);
  void Release(size_t size);
  bool IsDropped() const;

 private:
  mutable std::mutex mutex;
  size_t messages = 0;
  size_t bytes = 0;
  bool isDropped = false;
};

/// A message on its way to the scripts, counted in its connection's tally for as long as it lives.
/// One that has no tally, such as a report of the connection's state, counts against no bound.
class WaitingMessage {
 public:
  /// Counts `text` in `tally`, or gives nothing if the tally refuses it.
  static std::optional<WaitingMessage> Counted(std::string text,
                                               std::shared_ptr<WaitingTally> tally);

  /// A message counted in no tally.
  template <std::convertible_to<std::string> Text>
  WaitingMessage(Text&& text) : text(std::forward<Text>(text)) {}
  WaitingMessage(WaitingMessage&&) = default;
  WaitingMessage& operator=(WaitingMessage&&) = delete;
  ~WaitingMessage();

  /// Its connection was hung up on for sending too much: it is not to be handed on.
  bool IsDropped() const { return tally && tally->IsDropped(); }

  std::string text;

 private:
  std::shared_ptr<WaitingTally> tally;
  size_t size = 0;  ///< Counted in the tally.
};

/// Messages that wait, first in first out; those of a dropped connection are skipped. It has no
/// lock of its own: its owner's guards it.
class WaitingQueue {
 public:
  void Push(WaitingMessage message) { messages.push_back(std::move(message)); }
  std::optional<std::string> Take();
  std::vector<WaitingMessage> TakeAll();

 private:
  std::deque<WaitingMessage> messages;
};

}  // namespace velkor
