/*
 * Starts a local HTTPS server on a temporary folder and fetches from it, to check what it serves
 * and that a taken port is an error.
 */
#include "sample/server/standin.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/io/http_transfer.h"
#include "tests/support/mailbox.h"

namespace velkor {
namespace {

HttpOutcome Fetch(const std::string& url) {
  Mailbox<HttpOutcome> outcomes;
  // The transfer has to live until Take has its outcome.
  const HttpTransfer transfer({.url = url}, [&](HttpOutcome outcome) { outcomes.Put(outcome); });
  return outcomes.Take();
}

TEST(Standin, ServesTheResourceFolderAndNothingAboveIt) {
  const TemporaryFolder folder;
  WriteFile(folder.Path() + "/served/ui_bag", "bag");
  WriteFile(folder.Path() + "/secret", "secret");
  const Standin standin({.resourceFolder = folder.Path() + "/served"});
  HttpTransfer::TrustAuthority(standin.AuthorityPem());

  // The file is stored as ui_bag; the suffix of the requested name is dropped.
  EXPECT_EQ(Fetch(standin.AssetIP() + "/ui_bag_0f3a").body, "bag");
  // %2f is an encoded slash. The file above the folder does exist, so the 404 is a refusal.
  EXPECT_EQ(Fetch(standin.AssetIP() + "/..%2fsecret").status, 404);
}

TEST(Standin, RefusesAPortThatAnotherHolds) {
  const HttpsServer holder([](auto) { return HttpsServer::Reply{}; });
  EXPECT_THROW(Standin({.httpsPort = holder.Port()}), Error);
}

}  // namespace
}  // namespace velkor
