/*
 * Checks that WebRequest reads files and web addresses through one interface, with failures as
 * error text instead of exceptions, and that a size bound holds for both. It also checks the byte
 * count during a download and the encoding of WebForm fields. Finished polls a request to its end,
 * so most tests read as single calls.
 */
#include "platform/io/web_request.h"

#include <gtest/gtest.h>

#include "platform/core/file.h"
#include "platform/io/web_form.h"
#include "tests/support/loopback_peer.h"

namespace velkor {
namespace {

// Takes ownership and gives it back, so a temporary request can be waited for and read in one
// expression. There is no time limit: a request that never finishes hangs the test.
std::unique_ptr<WebRequest> Finished(std::unique_ptr<WebRequest> request) {
  while (!request->IsDone()) {
    std::this_thread::yield();
  }
  return request;
}

TEST(WebRequest, ReadsPackagedFilesAndReportsBadAddressesAsErrors) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/list.txt";
  WriteFile(path, "7");
  EXPECT_EQ(Finished(WebRequest::Get(path))->Body(), "7");
  EXPECT_EQ(Finished(WebRequest::Get("file://" + path))->Body(), "7");
  EXPECT_TRUE(Finished(WebRequest::Get(path + ".missing"))->Failed());
  // An unsupported scheme gives a failed request, not an exception from Get.
  EXPECT_TRUE(Finished(WebRequest::Get("ftp://localhost/list.txt"))->Failed());
}

TEST(WebRequest, RefusesAFileOrAnAnswerPastItsBound) {
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/list.txt";
  WriteFile(path, "12345678");
  for (const std::string& address : {path, "file://" + path}) {
    EXPECT_EQ(Finished(WebRequest::Get(address, 8))->Body(), "12345678");
    EXPECT_EQ(Finished(WebRequest::Get(address, 7))->ErrorText(),
              path + " is longer than the 7 bytes it may have");
  }
  EXPECT_EQ(Finished(WebRequest::Get(path + ".missing", 7))->ErrorText(),
            "cannot read " + path + ".missing");

  LoopbackPeer peer;
  const std::string url = "http://127.0.0.1:" + std::to_string(peer.Port());
  auto request = WebRequest::Get(url, 7);
  peer.Accept();
  peer.ReadThrough("\r\n\r\n");
  // Only the headers are sent: the announced 8 is already past the bound of 7.
  peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n");
  EXPECT_EQ(Finished(std::move(request))->ErrorText(),
            "The answer from " + url + " is longer than the 7 bytes it may have");
}

TEST(WebRequest, CountsBytesWhileTheyArrive) {
  LoopbackPeer peer;
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(peer.Port()));
  peer.Accept();
  peer.ReadThrough("\r\n\r\n");
  peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nabcd");
  // Two bytes of the announced six are held back, so the request cannot finish yet. The assertion
  // also ends the loop if it fails early.
  while (request->ReceivedBytes() < 4) {
    ASSERT_FALSE(request->IsDone());
  }
  peer.Send("ef");
  EXPECT_EQ(Finished(std::move(request))->Body(), "abcdef");
}

TEST(WebForm, EscapesEveryReservedByte) {
  WebForm form;
  // Escapes work on bytes, so the three-byte character gives three of them, in lower-case hex. A
  // space becomes %20, not a plus sign, while -_.*~ and parentheses stay as they are.
  form.AddField("a b", "\n\x7f海(-_.*~)");
  form.AddField("all", R"(@&;:<>=?/\!#%+$,{}|^[]"'`)");
  EXPECT_EQ(form.Body(),
            "a%20b=%0a%7f%e6%b5%b7(-_.*~)&all="
            "%40%26%3b%3a%3c%3e%3d%3f%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%27%60");
}

}  // namespace
}  // namespace velkor
