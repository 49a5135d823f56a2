/*
 * Gives web addresses and local files the same kind of request object. A file is read at once,
 * inside the call, and its request is returned already done; a web request is handed to a
 * transfer, whose thread fills in the outcome. Errors in starting either one end up in the
 * outcome, so callers look for failure in one place.
 */
#include "platform/io/web_request.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/io/web_form.h"

namespace velkor {
namespace {

constexpr std::chrono::seconds kSilenceLimit{30};
constexpr std::string_view kFileScheme = "file://";

HttpOutcome ReadPackaged(const std::string& path, std::optional<size_t> maxBytes) {
  const auto isTooLong = [&](uintmax_t size) { return maxBytes && size > *maxBytes; };
  const auto tooLong = [&] {
    return HttpOutcome{
        .error = fmt::format("{} is longer than the {} bytes it may have", path, *maxBytes)};
  };

  // Asked first, so that a long file is never read; the second look is for one that grew since.
  std::error_code unknownSize;
  // An unknown size is no failure yet; `ReadFile` decides whether the file can be read.
  const uintmax_t size = std::filesystem::file_size(path, unknownSize);
  if (!unknownSize && isTooLong(size)) return tooLong();
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return {.error = "cannot read " + path};
  if (isTooLong(bytes->size())) return tooLong();
  return {.body = std::move(*bytes)};
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& address,
                                            std::optional<size_t> maxBytes) {
  const bool hasFileScheme = address.starts_with(kFileScheme);
  if (!hasFileScheme && address.find("://") != std::string::npos) {
    return Send({.url = address, .maxBodyBytes = maxBytes});
  }

  auto request = std::make_unique<WebRequest>();
  const std::string path = address.substr(hasFileScheme ? kFileScheme.size() : 0);
  request->outcome = ReadPackaged(path, maxBytes);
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
    // The raw pointer holds because the request stays at its heap address when its owner moves.
    // `transfer` is declared after `outcome`, so it is destroyed first and joins its thread while
    // `outcome` still exists.
    request->transfer = std::make_unique<HttpTransfer>(
        std::move(query),
        [self = request.get()](HttpOutcome outcome) { self->outcome = std::move(outcome); });
  } catch (const Error& error) {
    // `transfer` is still null here, so the request counts as done and its error can be read.
    request->outcome.error = error.what();
  }
  return request;
}

const HttpOutcome& WebRequest::Outcome() const {
  // Until then the transfer's thread may be writing the outcome.
  if (!IsDone()) throw Error("the web request is still running");
  return outcome;
}

size_t WebRequest::ReceivedBytes() const {
  return transfer ? transfer->ReceivedBytes() : outcome.body.size();
}

}  // namespace velkor
