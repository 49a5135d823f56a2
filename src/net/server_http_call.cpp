#include "net/server_http_call.h"

#include "net/http_request.h"
#include "net/net_listener.h"
#include "platform/core/log.h"
#include "platform/io/web_form.h"

namespace velkor {

void ServerHttpCall::Post(const std::string& url, const std::string& data, int timeout,
                          Callback callback) {
  // The callback may hold a Lua function, which only the main loop may copy or release. The worker
  // copies just this pointer, and the request's own copy is released on the main loop.
  const auto shared = std::make_shared<const Callback>(std::move(callback));
  const auto handler = [shared, data, relay = NetRelay::Get()](const HTTPResponse& response) {
    if (response.statusCode == HTTPRequest::ERR_EXCEPTION) {
      Log::Error("HTTPResponse error {}", response.error);
      relay->NetError(response.statusCode, response.error, data);
    } else if (*shared) {
      relay->AddCallFromAsync([shared, text = response.GetResponseText()] { (*shared)(text); });
    }
  };

  auto request = std::make_unique<HTTPRequest>(url, "POST", timeout, handler);
  request->ContentType(kFormContentType);
  request->AddPostData("data", EscapeUrlText(data, "+"));
  HTTPRequest::Launch(std::move(request));
}

}  // namespace velkor
