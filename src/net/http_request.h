#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/http_response.h"
#include "platform/io/http_transfer.h"

namespace velkor {

/// One asynchronous HTTP request. Destroying it abandons the request without a callback.
class HTTPRequest {
 public:
  /// The status of a transport failure: network, certificate, timeout, or a status of 400 or above.
  static constexpr int ERR_EXCEPTION = -1;

  /// Called once, on a worker thread.
  using Callback = std::function<void(const HTTPResponse&)>;

  /// `timeout` is in milliseconds: zero gives up at once, and a negative one waits without limit.
  /// `callback` may be empty.
  HTTPRequest(std::string url, std::string_view method, int timeout, Callback callback);

  /// Starts a request that the world keeps until it is done, or abandons when it ends first.
  static void Launch(std::unique_ptr<HTTPRequest> request);

  /// Every byte as "%" and two lower-case hex digits.
  static std::string UrlEncode(std::string_view value);

  /// Appends "key=value" to the body; the caller escapes the value.
  void AddPostData(std::string_view key, std::string_view value);
  /// Appends ready-made fields to the body.
  void SetPostData(std::string_view data);
  void SetProxy(std::string host, int port);
  void ContentType(std::string_view type) { query.contentType = type; }

  /// Throws if the address is neither http nor https.
  void Start();

  /// True once the callback has returned.
  bool IsDone() const { return transfer && transfer->IsDone(); }

  int range = -1;  ///< Asks for the bytes from this offset to the end; -1 for all.

 private:
  void OnResponse(HttpOutcome outcome) const;
  void CallBack(int code, std::string text) const;

  HttpQuery query;
  Callback callback;
  std::unique_ptr<HttpTransfer> transfer;  ///< Last, so that it ends before the rest is destroyed.
};

}  // namespace velkor
