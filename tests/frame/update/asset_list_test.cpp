#include "frame/update/asset_list.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "tests/support/log_capture.h"

namespace velkor {
namespace {

using namespace std::string_literals;

TEST(AssetList, ReadsAServerListAndWritesItInTheLocalForm) {
  const AssetList list =
      AssetList::Parse("4000012345,2048\r\n3,sea,v2,12345678,1\r\n\r\n0,bag,v1,10,0\n");
  EXPECT_EQ(list.silentLimit, 2048);
  EXPECT_EQ(list.Version(), "12345");

  const std::string text = "4000012345\n3,sea,v2,1.234568E+07,1\n0,bag,v1,10,0";
  EXPECT_EQ(list.ToText(), text);
  EXPECT_EQ(AssetList::Parse(text).ToText(), text);
  EXPECT_EQ(AssetList::Parse(text).silentLimit, 0);
}

TEST(AssetList, RefusesMalformedLists) {
  for (const char* text :
       {"", "<html>", "-1", "4294967296", "1,many", "1\n0,a,v,10", "1\n0,a,v,big,0",
        "1\n0,a,v,-5,0", "1\n0,a,v,NaN,0", "1\n0,a,v,1,0\n0,a,w,1,0"}) {
    EXPECT_THROW(AssetList::Parse(text), Error) << text;
  }
}

TEST(AssetList, RefusesAListPastItsLineOrByteCap) {
  const std::string longest = "1" + std::string(AssetList::kMaxLines - 1, '\n');
  EXPECT_TRUE(AssetList::Parse(longest).bundles.empty());
  EXPECT_THAT([&] { AssetList::Parse(longest + "\n"); },
              Fails("assetslist.txt, line 100001: a list has at most 100000 lines"));
  EXPECT_THAT([&] { AssetList::CreateAssetDictionary(Split(longest + "\n", '\n')); },
              Fails("line 100001"));

  const std::string largest = "1\n" + std::string(AssetList::kMaxBytes - 2, ' ');
  EXPECT_TRUE(AssetList::Parse(largest).bundles.empty());
  EXPECT_THAT([&] { AssetList::Parse(largest + " "); },
              Fails("assetslist.txt: 16777217 bytes, more than the 16777216"));
}

TEST(AssetList, RefusesNamesThatAreNotABundlesOwnFile) {
  for (const std::string& name : {""s, "."s, ".."s, "../up"s, "/root"s, "a\\b"s, "a\0b"s,
                                  "assetslist.txt"s, "assetslist.txt.writing"s, "Ui.WRITING"s}) {
    EXPECT_THROW(AssetList::Parse("1\n0," + name + ",v,1,0"), Error) << name;
  }
}

TEST(AssetBundleInfo, ChecksOnlyTagsThatAreDigests) {
  const AssetBundleInfo digested{.md5 = "900150983CD24FB0D6963F7D28E17F72"};
  EXPECT_TRUE(digested.Accepts("abc"));
  EXPECT_FALSE(digested.Accepts("abd"));
  EXPECT_TRUE(AssetBundleInfo{.md5 = "release-7"}.Accepts("abd"));
}

}  // namespace
}  // namespace velkor
