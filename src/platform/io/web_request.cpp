#include "platform/io/web_request.h"

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/io/web_form.h"

namespace velkor {
namespace {

constexpr std::chrono::seconds kSilenceLimit{30};
constexpr std::string_view kFileScheme = "file://";

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& address) {
  const bool hasFileScheme = address.starts_with(kFileScheme);
  if (!hasFileScheme && address.find("://") != std::string::npos) return Send({.url = address});

  auto request = std::make_unique<WebRequest>();
  const std::string path = address.substr(hasFileScheme ? kFileScheme.size() : 0);
  if (auto bytes = ReadFile(path)) {
    request->outcome.body = std::move(*bytes);
  } else {
    request->outcome.error = "cannot read " + path;
  }
  return request;
}

std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form) {
  return Send({.url = url,
               .method = "POST",
               .body = form.Body(),
               .contentType = std::string(kFormContentType)});
}

std::unique_ptr<WebRequest> WebRequest::Send(HttpQuery query) {
  auto request = std::make_unique<WebRequest>();
  query.timeout = kSilenceLimit;
  try {
    request->transfer = std::make_unique<HttpTransfer>(
        std::move(query),
        [self = request.get()](HttpOutcome outcome) { self->outcome = std::move(outcome); });
  } catch (const Error& error) {
    request->outcome.error = error.what();
  }
  return request;
}

const HttpOutcome& WebRequest::Outcome() const {
  if (!IsDone()) throw Error("the web request is still running");
  return outcome;
}

size_t WebRequest::ReceivedBytes() const {
  return transfer ? transfer->ReceivedBytes() : outcome.body.size();
}

}  // namespace velkor
