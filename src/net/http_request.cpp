/*
 * Builds a query, hands it to an `HttpTransfer` and turns the outcome into one `HTTPResponse`.
 * Body, content type, proxy and range are to be set before `Start`, which passes the query on.
 * `OnResponse` then sorts the outcome into transport failure, a status other than 200, HEAD answer
 * or body.
 */
#include "net/http_request.h"

#include <vector>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/io/web_form.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr int kStatusOk = 200;

struct LaunchedRequests {
  std::vector<std::unique_ptr<HTTPRequest>> requests;
};

}  // namespace

HTTPRequest::HTTPRequest(std::string url, std::string_view method, int timeout, Callback callback)
    : query{.url = std::move(url),
            .method = ToUpper(method),
            .timeout =
                timeout < 0 ? std::nullopt : std::optional(std::chrono::milliseconds(timeout))},
      callback(std::move(callback)) {}

void HTTPRequest::Launch(std::unique_ptr<HTTPRequest> request) {
  auto& requests = World::Get<LaunchedRequests>().requests;
  // Finished requests are kept until the next launch sweeps them out; `IsDone` is true only after
  // the callback has returned, so none is destroyed here during its own callback.
  std::erase_if(requests, [](const auto& earlier) { return earlier->IsDone(); });
  // Starts before storing, so a request whose `Start` throws is destroyed here and never kept.
  request->Start();
  requests.push_back(std::move(request));
}

std::string HTTPRequest::UrlEncode(std::string_view value) {
  std::string encoded;
  for (const char byte : value) {
    encoded += EscapeUrlByte(byte);
  }
  return encoded;
}

void HTTPRequest::AddPostData(std::string_view key, std::string_view value) {
  SetPostData(std::string(key).append("=").append(value));
}

void HTTPRequest::SetPostData(std::string_view data) {
  // Adding "a=1" and then "b=2" gives "a=1&b=2".
  if (!query.body.empty()) query.body += '&';
  query.body += data;
}

void HTTPRequest::SetProxy(std::string host, int port) {
  query.proxyHost = std::move(host);
  query.proxyPort = port;
}

void HTTPRequest::Start() {
  if (transfer) throw Error("the request to {} has been started already", query.url);
  if (range >= 0) query.rangeStart = range;
  transfer = std::make_unique<HttpTransfer>(query, std::bind_front(&HTTPRequest::OnResponse, this));
}

void HTTPRequest::OnResponse(HttpOutcome outcome) const {
  if (!outcome.error.empty()) {
    CallBack(ERR_EXCEPTION, std::move(outcome.error));
  } else if (outcome.status != kStatusOk) {
    CallBack(outcome.status, "");
  } else if (query.method == "HEAD") {
    // The length travels in `error` with code 200, and `responseBytes` stays empty.
    CallBack(kStatusOk, std::to_string(outcome.contentLength));
  } else if (callback) {
    callback({.statusCode = kStatusOk, .responseBytes = std::move(outcome.body)});
  }
}

void HTTPRequest::CallBack(int code, std::string text) const {
  Log::Info("Handle Http Callback, code:{}", code);
  if (callback) callback({.statusCode = code, .error = std::move(text)});
}

}  // namespace velkor
