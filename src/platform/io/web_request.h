#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/io/http_transfer.h"

namespace velkor {

class WebForm;

/// A request that the main loop polls: a routine waits for it with `co_await Done(request)`.
/// Destroying it abandons the request. A server that stays silent for 30 s has failed.
class WebRequest {
 public:
  /// `address` is an http or https address, or a packaged file as a path or a "file://" address.
  /// An answer or file longer than `maxBytes` fails, naming the address and the bound, and no more
  /// than `maxBytes` of it is held.
  static std::unique_ptr<WebRequest> Get(const std::string& address,
                                         std::optional<size_t> maxBytes = std::nullopt);
  static std::unique_ptr<WebRequest> Post(const std::string& url, const WebForm& form);

  bool IsDone() const { return !transfer || transfer->IsDone(); }

  /// Bytes of the answer so far.
  size_t ReceivedBytes() const;

  /// An HTTP or network error. This and what follows throw until the request is done.
  bool Failed() const { return !ErrorText().empty(); }
  const std::string& ErrorText() const { return Outcome().error; }
  const std::string& Body() const { return Outcome().body; }

 private:
  static std::unique_ptr<WebRequest> Send(HttpQuery query);

  const HttpOutcome& Outcome() const;

  HttpOutcome outcome;  ///< The transfer's thread's, until that is done.
  std::unique_ptr<HttpTransfer> transfer;
};

}  // namespace velkor
