/*
 * Checks that the component sends its queued requests one after another to a local HTTPS server.
 * The server notes the path of each request and sends its body back, so the order shows in paths
 * and the results in the callbacks. The tests step frames to let callbacks run and the queue move
 * on.
 */
#include "net/http_component.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "sample/server/https_server.h"
#include "tests/support/mailbox.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class HttpComponentTest : public WorldTest {
 protected:
  HttpComponentTest() { HttpTransfer::TrustAuthority(server.AuthorityPem()); }

  void Post(const std::string& path, HttpComponent::WWWCallback callback) {
    WebForm form;
    form.AddField("path", path);
    HttpComponent::WWW(server.Url(path), form, std::move(callback));
  }

  // The handler of server uses this, so it is declared first and destroyed last.
  Mailbox<std::string> paths;
  HttpsServer server{[this](const HttpsServer::Request& request) -> HttpsServer::Reply {
    paths.Put(request.path);
    return {request.path == "/broken" ? 500 : 200, request.body};
  }};
  Ref<HttpComponent> http = SceneObject::Create("Http")->AddComponent<HttpComponent>();
};

TEST_F(HttpComponentTest, PostsGoOneAtATimeAndOnPastFailures) {
  std::vector<std::string> answers;
  const auto record = [&](const std::string& bytes) { answers.push_back(bytes); };
  Post("/first", [&](const std::string& bytes) {
    EXPECT_TRUE(paths.IsEmpty()) << "the next post did not wait";
    record(bytes);
    // This post joins the queue behind /broken, so its answer shows that neither the failed status
    // nor the exception below stopped the queue.
    Post("/last", record);
    throw Error("a script failed");
  });
  Post("/broken", record);
  EXPECT_EQ(paths.Take(), "/first");

  // Three posts give only two answers, because status 500 goes to the log and not to the callback.
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_THAT(answers, ElementsAre("path=%2ffirst", "path=%2flast"));
  EXPECT_EQ(log.Take(LogLevel::Error, server.Url("/broken") + " | "), 1);
  EXPECT_EQ(log.Take(LogLevel::Exception, "a script failed"), 1);
}

TEST_F(HttpComponentTest, QueuedRequestsStartOnlyOnceSetGoing) {
  for (const char* path : {"/a", "/b"}) {
    HttpComponent::Https(std::make_unique<HTTPRequest>(server.Url(path), "GET", -1, nullptr));
  }
  Step();
  // One call sets the queue going; /b then needs only a Step.
  http->NextHttps();
  EXPECT_EQ(paths.Take(), "/a");
  Step();
  EXPECT_EQ(paths.Take(), "/b");
}

}  // namespace
}  // namespace velkor
