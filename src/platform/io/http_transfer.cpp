#include "platform/io/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 10;
constexpr int kPollMilliseconds = 20;  ///< How closely a timeout is kept.

/// The process-wide part: the library's set-up and the extra authorities.
class HttpLibrary {
 public:
  static HttpLibrary& Get() {
    // For the process: the library is set up once in it, and the transfers' threads read the
    // authorities.
    static HttpLibrary library;
    return library;
  }

  void Trust(std::string_view pem) {
    const std::lock_guard lock(mutex);
    authorities.append(pem).push_back('\n');
  }

  void ApplyAuthorities(CURL* request) {
    const std::lock_guard lock(mutex);
    if (authorities.empty()) return;
    // This replaces the system's bundle file; its folder of authorities stays in use.
    curl_blob blob{authorities.data(), authorities.size(), CURL_BLOB_COPY};
    curl_easy_setopt(request, CURLOPT_CAINFO_BLOB, &blob);
  }

 private:
  HttpLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  std::mutex mutex;
  std::string authorities;
};

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() >= scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

class HttpTransfer::Exchange {
 public:
  Exchange(HttpQuery query, Handler handler)
      : query(std::move(query)),
        handler(std::move(handler)),
        maxBodyBytes(std::min(this->query.maxBodyBytes.value_or(kMaxBodyBytes), kMaxBodyBytes)) {
    if (!request || !driver) throw Error("cannot create an HTTP request");
    SetSafety();
    SetRoute();
    SetContent();
  }

  void Run() {
    curl_multi_add_handle(driver.get(), request.get());
    outcome.error = Drive();
    curl_multi_remove_handle(driver.get(), request.get());
    ReadStatus();
    if (!abandoned) Guarded([&] { handler(std::move(outcome)); });
    done = true;
  }

  void Abort() {
    aborted = true;
    curl_multi_wakeup(driver.get());
  }

  std::atomic<bool> abandoned = false;
  std::atomic<bool> done = false;
  std::atomic<size_t> receivedBytes = 0;

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(request.get(), option, value);
  }

  void SetSafety() {
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    library.ApplyAuthorities(request.get());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecureUrl(query.url) ? "https" : "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a slow name lookup.
  }

  void SetRoute() {
    Set(CURLOPT_URL, query.url.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_PROXY, query.proxyHost.c_str());
    Set(CURLOPT_PROXYPORT, long{query.proxyPort});
    Set(CURLOPT_NOPROXY, "");
  }

  void SetContent() {
    if (query.method == "POST") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body.size()));
      Set(CURLOPT_POSTFIELDS, query.body.data());
    } else if (query.method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (query.method != "GET") {
      Set(CURLOPT_CUSTOMREQUEST, query.method.c_str());
    }
    // A body announced as too long is refused before it comes. A "HEAD" answer has no body, and
    // the length it announces is what was asked for.
    if (query.method != "HEAD") {
      Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    }
    if (query.rangeStart) Set(CURLOPT_RANGE, (std::to_string(*query.rangeStart) + "-").c_str());

    // A header with no value is left out, where the library would add one of its own.
    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + query.contentType).c_str()));
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_ERRORBUFFER, failure);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    Set(CURLOPT_HEADERDATA, this);
  }

  /// Runs the exchange to its end and gives the failure's text, if any.
  std::string Drive() {
    lastHeard = Clock::now();
    while (!aborted) {
      int running = 0;
      const CURLMcode code = curl_multi_perform(driver.get(), &running);
      if (code != CURLM_OK) return curl_multi_strerror(code);
      if (const CURLMsg* end = curl_multi_info_read(driver.get(), &running)) {
        if (end->data.result == CURLE_OK) return {};
        if (end->data.result == CURLE_FILESIZE_EXCEEDED || bodyTooLong) {
          return fmt::format("The answer from {} is longer than the {} bytes it may have",
                             query.url, maxBodyBytes);
        }
        return failure[0] != '\0' ? failure : curl_easy_strerror(end->data.result);
      }
      if (query.timeout && Clock::now() - lastHeard >= *query.timeout) {
        return "The request timed out";
      }
      curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    return "The request was aborted";
  }

  void ReadStatus() {
    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(request.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    outcome.status = static_cast<int>(status);
    outcome.contentLength = length;
    if (outcome.error.empty() && status >= kFirstErrorStatus) {
      outcome.error = "The server answered with status " + std::to_string(status);
    }
  }

  /// The clock restarts only once the whole header block has come, so that a server dribbling
  /// out header lines cannot hold the request open.
  static size_t OnHeader(char* line, size_t, size_t size, void* exchange) {
    if (std::string_view(line, size) == "\r\n")
      static_cast<Exchange*>(exchange)->lastHeard = Clock::now();
    return size;
  }

  static size_t OnBody(char* bytes, size_t, size_t size, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    if (size > self.maxBodyBytes - self.outcome.body.size()) {
      self.bodyTooLong = true;
      return CURL_WRITEFUNC_ERROR;
    }
    self.outcome.body.append(bytes, size);
    self.receivedBytes = self.outcome.body.size();
    self.lastHeard = Clock::now();
    return size;
  }

  HttpLibrary& library = HttpLibrary::Get();
  const HttpQuery query;
  const Handler handler;
  const size_t maxBodyBytes;
  bool bodyTooLong = false;  ///< Set and read on the transfer's thread.
  HttpOutcome outcome;
  char failure[CURL_ERROR_SIZE] = {};
  Clock::time_point lastHeard;
  std::atomic<bool> aborted = false;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(),
                                                               curl_multi_cleanup};
};

void HttpTransfer::TrustAuthority(std::string_view pem) {
  if (pem.find("-----BEGIN CERTIFICATE-----") == std::string_view::npos) {
    throw Error("an authority must be a certificate in PEM form");
  }
  HttpLibrary::Get().Trust(pem);
}

bool HttpTransfer::IsSecureUrl(std::string_view url) {
  return HasScheme(url, "https://");
}

bool HttpTransfer::IsHttpUrl(std::string_view url) {
  return IsSecureUrl(url) || HasScheme(url, "http://");
}

HttpTransfer::HttpTransfer(HttpQuery query, Handler handler) {
  if (!IsHttpUrl(query.url)) throw Error("\"{}\" is not an http or https address", query.url);
  exchange = std::make_unique<Exchange>(std::move(query), std::move(handler));
  worker = std::thread(&Exchange::Run, exchange.get());
}

HttpTransfer::~HttpTransfer() {
  exchange->abandoned = true;
  Abort();
  worker.join();
}

void HttpTransfer::Abort() {
  exchange->Abort();
}

bool HttpTransfer::IsDone() const {
  return exchange->done;
}

size_t HttpTransfer::ReceivedBytes() const {
  return exchange->receivedBytes;
}

}  // namespace velkor
