/*
 * Sends real requests to a local HTTPS server, or to a bare loopback peer where the raw bytes
 * matter or no answer should come. A server call reports in one of two ways: an answer reaches the
 * listener as an action that the test must run, and a transport failure as an event. An
 * HTTPRequest used directly puts its response into a mailbox through Recording.
 */
#include "net/http_request.h"

#include <gmock/gmock.h>

#include "net/server_http_call.h"
#include "platform/core/error.h"
#include "sample/server/https_server.h"
#include "tests/net/recording_listener.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int kNoLimit = -1;

class HttpRequestTest : public WorldTest {
 protected:
  HttpRequestTest() { HttpTransfer::TrustAuthority(server.AuthorityPem()); }

  /// Posts, and gives what the callback gets on this thread.
  std::optional<std::string> Answer(const std::string& path, const std::string& data) {
    // This start value tells a callback that did not run from one that got nullopt.
    std::optional<std::string> answer = "never called";
    ServerHttpCall::Post(server.Url(path), data, kNoLimit, [&](auto text) { answer = text; });
    // The callback writes to a local by reference, so its action is taken and run before the
    // function returns.
    listener.calls.Take()();
    return answer;
  }

  HTTPRequest::Callback Recording() {
    return [this](const HTTPResponse& response) { responses.Put(response); };
  }

  // Both mailboxes are declared before server, so that requests outlives the handler that fills
  // it.
  Mailbox<HttpsServer::Request> requests;
  Mailbox<HTTPResponse> responses;
  /// The path is the status to answer with, and the field "data" the body.
  HttpsServer server{[this](HttpsServer::Request request) -> HttpsServer::Reply {
    requests.Put(request);
    return {std::stoi(request.path.substr(1)), request.form["data"]};
  }};
  RecordingListener listener;
};

TEST_F(HttpRequestTest, AServerCallPostsItsDataAsOneEscapedField) {
  EXPECT_EQ(Answer("/200", "a b&c海"), "a b&c海");
  const HttpsServer::Request request = requests.Take();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  // The space becomes +, the & becomes %26, and the three UTF-8 bytes of the last character get
  // lower-case escapes.
  EXPECT_EQ(request.body, "data=a+b%26c%e6%b5%b7");
}

TEST_F(HttpRequestTest, OnlyStatus200GivesTheCallbackABody) {
  const std::string longText(50'000, 'x');
  EXPECT_EQ(Answer("/200", longText), longText);
  EXPECT_EQ(Answer("/200", ""), "");
  // An empty body with 200 is an empty string, but 202 gives nullopt even though it is a success
  // status.
  EXPECT_EQ(Answer("/202", "text"), std::nullopt);
}

TEST_F(HttpRequestTest, ATransportFailureGoesToTheListenerInsteadOfTheCallback) {
  const LoopbackPeer silent;
  const HttpsServer untrusted([](auto) { return HttpsServer::Reply{}; });
  // A 404, a server whose authority was not added, and a peer that never answers, with limits of
  // 50 and 0. A limit of 0 fails too, so it does not mean unlimited as -1 does.
  const std::pair<std::string, int> calls[] = {
      {server.Url("/404"), kNoLimit},
      {untrusted.Url("/"), kNoLimit},
      {"https://127.0.0.1:" + std::to_string(silent.Port()), 50},
      {"https://127.0.0.1:" + std::to_string(silent.Port()), 0}};
  for (const auto& [url, timeout] : calls) {
    ServerHttpCall::Post(url, "a b", timeout, [](auto) {});
    EXPECT_EQ(listener.events.Take(), "failed -1 a b") << url;
    EXPECT_EQ(log.Take(LogLevel::Error, "HTTPResponse error "), 1);
  }
  EXPECT_TRUE(listener.calls.IsEmpty());
  EXPECT_THROW(ServerHttpCall::Post("ftp://localhost", "", kNoLimit, {}), Error);
}

TEST_F(HttpRequestTest, HeadThroughAProxyWithARangeGivesTheLength) {
  LoopbackPeer proxy;
  // Names under .invalid do not resolve, so the request can succeed only through the proxy, which
  // sees the full address in the request line.
  HTTPRequest request("http://example.invalid/file", "head", kNoLimit, Recording());
  request.SetProxy("127.0.0.1", proxy.Port());
  request.range = 5;
  request.Start();

  proxy.Accept();
  const std::string head = proxy.ReadThrough("\r\n\r\n");
  EXPECT_THAT(head, StartsWith("HEAD http://example.invalid/file "));
  EXPECT_THAT(head, HasSubstr("Range: bytes=5-\r\n"));
  proxy.Send("HTTP/1.1 200 OK\r\nContent-Length: 1234\r\n\r\n");

  const HTTPResponse response = responses.Take();
  EXPECT_EQ(response.statusCode, 200);
  // A HEAD answer has no body; its Content-Length is handed over in error, although the request
  // succeeded.
  EXPECT_EQ(response.error, "1234");
  EXPECT_EQ(response.GetResponseText(), std::nullopt);
}

TEST_F(HttpRequestTest, AResponseIsSavedInsideItsFolderOnly) {
  const HTTPResponse response{.responseBytes = "chart"};
  response.SaveResponseToFile("map.txt");
  EXPECT_EQ(ReadFile(folder.Path() + "/data/StreamingAssets/map.txt"), "chart");
  EXPECT_THROW(response.SaveResponseToFile("../map.txt"), Error);
}

TEST_F(HttpRequestTest, JoinsPostDataAsGiven) {
  HTTPRequest request(server.Url("/200"), "post", kNoLimit, Recording());
  request.AddPostData("data", HTTPRequest::UrlEncode("\tA"));
  request.SetPostData("more=1");
  request.Start();
  // UrlEncode escapes even the letter A, as %41. SetPostData adds its text after an & and neither
  // escapes it nor replaces what was there.
  EXPECT_EQ(requests.Take().body, "data=%09%41&more=1");
  EXPECT_EQ(responses.Take().GetResponseText(), "\tA");
}

}  // namespace
}  // namespace velkor
