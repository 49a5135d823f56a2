#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "net/http_request.h"
#include "platform/io/web_form.h"
#include "platform/scene/component.h"

namespace velkor {

/// One queued form post.
struct HttpRequestData {
  std::string url;
  WebForm form;
  std::function<void(const std::string& bytes)> callback;  ///< May be empty.
};

/// Sends form posts one at a time, in the order they came. It is content of the first scene and
/// lives for the whole run.
class HttpComponent : public Component {
 public:
  /// Gets the answer on the main loop. A failure is only logged.
  using WWWCallback = decltype(HttpRequestData::callback);

  static void Describe(TypeBuilder<HttpComponent>& type);

  static void WWW(std::string url, WebForm form, WWWCallback callback);
  static void Https(std::unique_ptr<HTTPRequest> http);

  void AddWWW(std::string url, WebForm form, WWWCallback callback);
  /// Starts the next post unless one is in progress.
  void NextRequest();

  /// Only queues the request; `NextHttps` sets the queue going, at one request a frame.
  void AddHttps(std::unique_ptr<HTTPRequest> http);
  void NextHttps();

  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<HttpComponent> HttpManager;

 private:
  void OnWake() override { HttpManager = this; }

  Routine PostQueuedForms();
  Routine StartQueuedRequests();

  std::deque<HttpRequestData> queueWWW;
  std::deque<std::unique_ptr<HTTPRequest>> queueHttps;
  RoutineId posting = 0;
  RoutineId starting = 0;
};

}  // namespace velkor
