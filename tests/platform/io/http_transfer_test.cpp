/*
 * Runs HttpTransfer against a local HTTPS server and against a bare peer whose answers are written
 * byte by byte. Each transfer hands its outcome to a callback, which puts it in a mailbox where
 * the test waits for it. The tests cover certificates, redirects, broken answers, timeouts, aborts
 * and the bound on the body's size.
 */
#include "platform/io/http_transfer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "sample/server/https_server.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/mailbox.h"

namespace velkor {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

/// "/to?ADDRESS" redirects; any other path answers "here".
HttpsServer::Reply Site(const HttpsServer::Request& request) {
  if (request.path != "/to") return {.body = "here"};
  // Everything after the first '?' becomes the location, so a test can aim the redirect at a path
  // or at a whole address.
  return {.status = 302, .location = request.target.substr(request.target.find('?') + 1)};
}

class HttpTransferTest : public testing::Test {
 protected:
  std::unique_ptr<HttpTransfer> Start(HttpQuery query) {
    // The callback uses the fixture's mailbox, so a transfer must not outlive the fixture.
    return std::make_unique<HttpTransfer>(
        std::move(query), [this](HttpOutcome outcome) { outcomes.Put(std::move(outcome)); });
  }

  HttpOutcome Fetch(HttpQuery query) {
    // The transfer has to stay in a variable until Take returns, since destroying it early ends it
    // without an outcome.
    const auto transfer = Start(std::move(query));
    return outcomes.Take();
  }

  std::string PeerUrl() const { return "http://127.0.0.1:" + std::to_string(peer.Port()); }

  // Runs after every test, so a transfer that reports twice, or reports after being destroyed,
  // fails here.
  void TearDown() override { EXPECT_TRUE(outcomes.IsEmpty()) << "one outcome too many"; }

  LoopbackPeer peer;
  Mailbox<HttpOutcome> outcomes;
};

TEST_F(HttpTransferTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
  const HttpsServer server(Site);
  // Has to come before TrustAuthority, as the same request succeeds afterwards.
  EXPECT_THAT(Fetch({.url = server.Url("/")}).error, HasSubstr("certificate"));

  HttpTransfer::TrustAuthority(server.AuthorityPem());
  const HttpOutcome trusted = Fetch({.url = server.Url("/")});
  EXPECT_EQ(trusted.error, "");
  EXPECT_EQ(trusted.body, "here");

  // Reaches the same server under an address its certificate does not cover, so a trusted
  // authority alone is not enough.
  const std::string otherName = "https://127.0.0.1:" + std::to_string(server.Port());
  EXPECT_THAT(Fetch({.url = otherName}).error, HasSubstr("host name"));
}

TEST_F(HttpTransferTest, FollowsRedirectsButNeverToAWeakerScheme) {
  const HttpsServer server(Site);
  HttpTransfer::TrustAuthority(server.AuthorityPem());
  EXPECT_EQ(Fetch({.url = server.Url("/to?/elsewhere")}).body, "here");
  // The redirect leads from https to plain http and is refused. A file address fails earlier
  // still: the constructor throws, and no outcome follows.
  EXPECT_THAT(Fetch({.url = server.Url("/to?" + PeerUrl())}).error, HasSubstr("Protocol"));
  EXPECT_THROW(Start({.url = "file:///etc/hostname"}), Error);
}

TEST_F(HttpTransferTest, GarbageAndCutAnswersAreErrors) {
  // No answer at all, bytes that are not HTTP, and a body of 4 bytes where 10 were announced.
  for (const char* answer :
       {"", "\x01\x02 nonsense\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"}) {
    const auto transfer = Start({.url = PeerUrl()});
    peer.Accept();
    // Reads up to the blank line that ends the request's headers, so the answer never overtakes
    // the request.
    peer.ReadThrough("\r\n\r\n");
    peer.Send(answer);
    peer.HangUp();
    EXPECT_NE(outcomes.Take().error, "") << answer;
  }
}

TEST_F(HttpTransferTest, ASilentServerEndsInATimeoutAnAbortOrNothing) {
  // The test never accepts the connection or answers it, so only the timeout can end this
  // exchange.
  EXPECT_THAT(Fetch({.url = PeerUrl(), .timeout = 50ms}).error, HasSubstr("timed out"));

  auto transfer = Start({.url = PeerUrl()});
  transfer->Abort();
  EXPECT_THAT(outcomes.Take().error, HasSubstr("aborted"));

  transfer = Start({.url = PeerUrl()});
  // Destroying a running transfer must report nothing, which TearDown confirms.
  transfer.reset();
}

TEST_F(HttpTransferTest, HeadersDribbledOutDoNotPutOffTheTimeout) {
  const auto transfer = Start({.url = PeerUrl(), .timeout = 200ms});
  peer.Accept();
  peer.ReadThrough("\r\n\r\n");
  peer.Send("HTTP/1.1 200 OK\r\n");
  const auto start = std::chrono::steady_clock::now();
  // The 5 seconds only keep a failing run from hanging; the transfer should end after about 200
  // ms.
  while (!transfer->IsDone() && std::chrono::steady_clock::now() - start < 5s) {
    // A line every 20 ms keeps the connection busy, so a timeout that restarted with each arrival
    // would not fire.
    peer.Send("X-Filler: 1\r\n");
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(transfer->IsDone()) << "still waiting for the headers' end";
  EXPECT_THAT(outcomes.Take().error, HasSubstr("timed out"));
}

TEST_F(HttpTransferTest, ABodyPastItsBoundEndsTheExchangeNamingTheAddressAndTheBound) {
  constexpr size_t kOverLimit = HttpTransfer::kMaxBodyBytes + 1;
  struct Case {
    const char* method;
    std::optional<size_t> bound;
    std::vector<std::string> parts;  ///< Each is sent once the body before it has arrived.
    size_t refusedAt = 0;            ///< The bound the error names; 0 when the answer is taken.
    bool hangUp = false;             ///< Ends a body that has no announced length.
  };
  const std::string head = "HTTP/1.1 200 OK\r\n";
  const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
  const std::string closing = head + "Connection: close\r\n\r\n";
  const auto announced = [&](size_t length) {
    return fmt::format("{}Content-Length: {}\r\n\r\n", head, length);
  };
  // The bound is inclusive: 8 bytes pass and 9 fail, whether the length is announced, chunked or
  // ended by closing. With no bound, or one above kMaxBodyBytes, kMaxBodyBytes applies and is the
  // number the error names.
  const Case cases[] = {
      {"GET", 8, {announced(8) + "12345678"}},
      {"GET", 8, {closing + "12345678"}, 0, true},
      {"GET", 8, {chunked + "5\r\n12345\r\n", "3\r\n678\r\n0\r\n\r\n"}},
      // The body is never sent: an announced length past the bound is refused before it comes.
      {"GET", 8, {announced(9)}, 8},
      {"POST", 8, {announced(9)}, 8},
      {"GET", 8, {closing + "123456789"}, 8, true},
      {"GET", 8, {chunked + "5\r\n12345\r\n", "4\r\n6789\r\n0\r\n\r\n"}, 8},
      {"GET", std::nullopt, {announced(kOverLimit)}, HttpTransfer::kMaxBodyBytes},
      {"GET", 2 * kOverLimit, {announced(kOverLimit)}, HttpTransfer::kMaxBodyBytes},
      // A "HEAD" answer announces a length but has no body.
      {"HEAD", 8, {announced(kOverLimit)}},
  };
  for (const Case& c : cases) {
    const std::string context = c.method + (" " + testing::PrintToString(c.parts.front()));
    const auto transfer =
        Start({.url = PeerUrl(), .method = c.method, .timeout = 5s, .maxBodyBytes = c.bound});
    peer.Accept();
    peer.ReadThrough("\r\n\r\n");
    for (const std::string& part : c.parts) {
      // Waiting for the count to move makes the chunks arrive apart, so 5 bytes are already taken
      // when 4 more bring the total to 9, past the bound of 8.
      const size_t before = transfer->ReceivedBytes();
      peer.Send(part);
      // Nothing follows the last part, and it may hold only headers, in which case the count would
      // not move.
      if (&part == &c.parts.back()) break;
      const auto start = std::chrono::steady_clock::now();
      while (transfer->ReceivedBytes() == before && std::chrono::steady_clock::now() - start < 5s) {
        std::this_thread::yield();
      }
    }
    if (c.hangUp) peer.HangUp();

    const HttpOutcome outcome = outcomes.Take();
    if (c.refusedAt == 0) {
      EXPECT_EQ(outcome.error, "") << context;
      // The suffix makes this a comparison of text; two plain literals would be compared as
      // pointers.
      const bool isHead = c.method == "HEAD"s;
      EXPECT_EQ(outcome.body, isHead ? "" : "12345678") << context;
      if (isHead) {
        EXPECT_EQ(outcome.contentLength, kOverLimit);
      }
    } else {
      EXPECT_EQ(outcome.error,
                fmt::format("The answer from {} is longer than the {} bytes it may have", PeerUrl(),
                            c.refusedAt))
          << context;
      EXPECT_LE(outcome.body.size(), c.refusedAt) << context;
    }
  }
}

}  // namespace
}  // namespace velkor
