#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace velkor {

/// What to ask of an HTTP server.
struct HttpQuery {
  std::string url;  ///< http or https.
  std::string method = "GET";
  std::string body;         ///< Sent with "POST" only.
  std::string contentType;  ///< No such header when empty.
  std::string proxyHost;    ///< A direct connection when empty.
  int proxyPort = 0;
  std::optional<int64_t> rangeStart;  ///< Asks for the bytes from this offset to the end.
  /// How long the server may take to send its status and headers, and then pause within the body.
  /// None: no limit. Zero gives up at once.
  std::optional<std::chrono::milliseconds> timeout;
  /// The most bytes the answer's body may have, within `HttpTransfer::kMaxBodyBytes`. A longer
  /// body, or one announced as longer (but for "HEAD"), ends the exchange with an error naming the
  /// address.
  std::optional<size_t> maxBodyBytes;
};

/// How an HTTP exchange ended.
struct HttpOutcome {
  int status = 0;  ///< Zero without an answer.
  std::string body;
  int64_t contentLength = -1;  ///< As announced; -1 when it was not.
  /// Empty on success; set for a network or certificate failure and for a status of 400 or above.
  std::string error;
};

/// One HTTP exchange on a thread of its own. Certificates are always validated, and a redirect
/// never leads from https to http.
class HttpTransfer {
 public:
  using Handler = std::function<void(HttpOutcome)>;

  /// No answer's body is held past this, whatever the query asks; nothing the client fetches comes
  /// near it.
  static constexpr size_t kMaxBodyBytes = size_t{1} << 30;

  /// Trusts one more certificate authority (PEM text) beside the system's, in the whole process.
  static void TrustAuthority(std::string_view pem);

  static bool IsSecureUrl(std::string_view url);
  static bool IsHttpUrl(std::string_view url);

  /// Starts at once; throws if the address is neither http nor https. `handler` gets exactly one
  /// outcome, on the transfer's thread, and must not destroy the transfer.
  HttpTransfer(HttpQuery query, Handler handler);

  /// Abandons an unfinished exchange without an outcome, and waits for a running handler.
  ~HttpTransfer();

  /// Ends an unfinished exchange with an error outcome.
  void Abort();

  /// True once the handler has returned.
  bool IsDone() const;

  /// Bytes of the answer's body so far.
  size_t ReceivedBytes() const;

 private:
  class Exchange;

  std::unique_ptr<Exchange> exchange;
  std::thread worker;
};

}  // namespace velkor
