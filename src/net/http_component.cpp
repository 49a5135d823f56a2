/*
 * Runs two independent queues as coroutines. Form posts go out strictly in turn: each one waits
 * for the answer to the one before. Other requests are launched one per frame without waiting for
 * their answers, so several can be in flight. The static entry points forward to the component in
 * `HttpManager`, which must have woken first.
 */
#include "net/http_component.h"

#include "platform/core/log.h"
#include "platform/io/web_request.h"

namespace velkor {
namespace {

template <class Item>
Item TakeFirst(std::deque<Item>& queue) {
  Item first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

void HttpComponent::WWW(std::string url, WebForm form, WWWCallback callback) {
  HttpManager->AddWWW(std::move(url), std::move(form), std::move(callback));
}

void HttpComponent::Https(std::unique_ptr<HTTPRequest> http) {
  HttpManager->AddHttps(std::move(http));
}

void HttpComponent::AddWWW(std::string url, WebForm form, WWWCallback callback) {
  queueWWW.push_back({std::move(url), std::move(form), std::move(callback)});
  NextRequest();
}

void HttpComponent::NextRequest() {
  // A running routine picks up a post added meanwhile, since it checks the queue again after each
  // answer; a second routine would break the turn order.
  if (!IsRoutineRunning(posting)) posting = StartRoutine(PostQueuedForms());
}

void HttpComponent::AddHttps(std::unique_ptr<HTTPRequest> http) {
  if (http) queueHttps.push_back(std::move(http));
}

void HttpComponent::NextHttps() {
  if (!IsRoutineRunning(starting)) starting = StartRoutine(StartQueuedRequests());
}

Routine HttpComponent::PostQueuedForms() {
  while (!queueWWW.empty()) {
    const HttpRequestData post = TakeFirst(queueWWW);
    const auto request = WebRequest::Post(post.url, post.form);
    co_await Done(request);
    if (request->Failed()) {
      Log::Error("{} | {}", post.url, request->ErrorText());
    } else if (post.callback) {
      Guarded([&] { post.callback(request->Body()); });
    }
  }
}

Routine HttpComponent::StartQueuedRequests() {
  while (!queueHttps.empty()) {
    Guarded([this] { HTTPRequest::Launch(TakeFirst(queueHttps)); });
    co_await EndOfFrame();
  }
}

}  // namespace velkor
