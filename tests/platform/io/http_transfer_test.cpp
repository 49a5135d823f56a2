#include "platform/io/http_transfer.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "sample/server/https_server.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/mailbox.h"

namespace velkor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// "/to?ADDRESS" redirects; any other path answers "here".
HttpsServer::Reply Site(const HttpsServer::Request& request) {
  if (request.path != "/to") return {.body = "here"};
  return {.status = 302, .location = request.target.substr(request.target.find('?') + 1)};
}

class HttpTransferTest : public testing::Test {
 protected:
  std::unique_ptr<HttpTransfer> Start(HttpQuery query) {
    return std::make_unique<HttpTransfer>(
        std::move(query), [this](HttpOutcome outcome) { outcomes.Put(std::move(outcome)); });
  }

  HttpOutcome Fetch(HttpQuery query) {
    const auto transfer = Start(std::move(query));
    return outcomes.Take();
  }

  std::string PeerUrl() const { return "http://127.0.0.1:" + std::to_string(peer.Port()); }

  void TearDown() override { EXPECT_TRUE(outcomes.IsEmpty()) << "one outcome too many"; }

  LoopbackPeer peer;
  Mailbox<HttpOutcome> outcomes;
};

TEST_F(HttpTransferTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
  const HttpsServer server(Site);
  EXPECT_THAT(Fetch({.url = server.Url("/")}).error, HasSubstr("certificate"));

  HttpTransfer::TrustAuthority(server.AuthorityPem());
  const HttpOutcome trusted = Fetch({.url = server.Url("/")});
  EXPECT_EQ(trusted.error, "");
  EXPECT_EQ(trusted.body, "here");

  const std::string otherName = "https://127.0.0.1:" + std::to_string(server.Port());
  EXPECT_THAT(Fetch({.url = otherName}).error, HasSubstr("host name"));
}

TEST_F(HttpTransferTest, FollowsRedirectsButNeverToAWeakerScheme) {
  const HttpsServer server(Site);
  HttpTransfer::TrustAuthority(server.AuthorityPem());
  EXPECT_EQ(Fetch({.url = server.Url("/to?/elsewhere")}).body, "here");
  EXPECT_THAT(Fetch({.url = server.Url("/to?" + PeerUrl())}).error, HasSubstr("Protocol"));
  EXPECT_THROW(Start({.url = "file:///etc/hostname"}), Error);
}

TEST_F(HttpTransferTest, GarbageAndCutAnswersAreErrors) {
  for (const char* answer :
       {"", "\x01\x02 nonsense\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"}) {
    const auto transfer = Start({.url = PeerUrl()});
    peer.Accept();
    peer.ReadThrough("\r\n\r\n");
    peer.Send(answer);
    peer.HangUp();
    EXPECT_NE(outcomes.Take().error, "") << answer;
  }
}

TEST_F(HttpTransferTest, ASilentServerEndsInATimeoutAnAbortOrNothing) {
  EXPECT_THAT(Fetch({.url = PeerUrl(), .timeout = 50ms}).error, HasSubstr("timed out"));

  auto transfer = Start({.url = PeerUrl()});
  transfer->Abort();
  EXPECT_THAT(outcomes.Take().error, HasSubstr("aborted"));

  transfer = Start({.url = PeerUrl()});
  transfer.reset();
}

TEST_F(HttpTransferTest, HeadersDribbledOutDoNotPutOffTheTimeout) {
  const auto transfer = Start({.url = PeerUrl(), .timeout = 200ms});
  peer.Accept();
  peer.ReadThrough("\r\n\r\n");
  peer.Send("HTTP/1.1 200 OK\r\n");
  const auto start = std::chrono::steady_clock::now();
  while (!transfer->IsDone() && std::chrono::steady_clock::now() - start < 5s) {
    peer.Send("X-Filler: 1\r\n");
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(transfer->IsDone()) << "still waiting for the headers' end";
  EXPECT_THAT(outcomes.Take().error, HasSubstr("timed out"));
}

}  // namespace
}  // namespace velkor
