/*
 * Checks the packet layer from the cipher up: AES against known bytes, the codec that compresses,
 * encrypts and puts a head on a body, and the zlib helpers. Encode and Decode handle a single
 * package. ProcessBytes cuts packages out of a stream fed in pieces, and RecordingCodec writes
 * down what comes out of it.
 */
#include "net/packet_codec.h"

#include <gmock/gmock.h>

#include "net/aes.h"
#include "net/wire.h"
#include "net/zlib_mgr.h"
#include "platform/core/error.h"
#include "platform/io/cipher.h"

namespace velkor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
using enum PacketCodec::PackageType;

// Both overrides write to one list, so a test sees messages and rejections in the order they came.
// A package without a body is recorded as an empty text.
struct RecordingCodec : PacketCodec {
  void ProcessMessage(std::string bytes) override { events.emplace_back(bytes); }
  void RejectStream(const std::string& reason) override { events.push_back("rejected: " + reason); }

  std::vector<std::string> events;
};

// The expected bytes are from `openssl enc -aes-128-cfb`, given the input with its padding.
TEST(Cipher, MatchesTheOpensslCommand) {
  constexpr std::string_view kKey = "QZXWMVTRKYJUSNLE";
  constexpr std::string_view kIv = "WJQRZTXKVYMUSELN";
  // Padding goes up to the next multiple of 16 and is added even when the text already fits: 4
  // bytes give 16, and 16 bytes give 32.
  const std::pair<std::string, std::string> cases[] = {
      {"ahoy", "\x08\xc5\x78\x18\xdc\xee\xb1\x6e\x43\xb1\x98\x93\x94\xee\x46\xb1"s},
      {"0123456789abcdef",
       "\x59\x9c\x25\x52\xe4\xd7\x8b\x55\x77\x84\xf5\xfd\xfb\x86\x2f\xdb"
       "\xde\xea\x07\xd4\x40\x0e\xa2\x09\x39\x18\xcd\xdc\xbc\xeb\x24\x0e"s}};
  for (const auto& [plain, encrypted] : cases) {
    EXPECT_EQ(EncryptAesCfb(plain, kKey, kIv), encrypted);
    EXPECT_EQ(DecryptAesCfb(encrypted, kKey, kIv), plain);
  }
}

TEST(PacketCodec, CompressesThenEncryptsUnderAFiveByteHead) {
  RecordingCodec codec;
  EXPECT_EQ(codec.Encode(PKG_DATA, std::nullopt), "\1\0\0\0\0"s);
  // The zlib stream of "a" has 9 bytes, which padding makes 16. The length in the head is \x10
  // because it counts the encrypted body.
  EXPECT_EQ(codec.Encode(PKG_DATA, "a"),
            "\1\0\0\0\x10"s + *AES::AESEncrypt("\x78\x9c\x4b\x04\x00\x00\x62\x00\x62"s));

  codec.isCompress = codec.isEncrypt = false;
  EXPECT_EQ(codec.Encode(PKG_KICK, "bye"), "\2\0\0\0\3bye"s);
  EXPECT_EQ(codec.Decode("\2\0\0\0\3bye"s), "bye");
}

TEST(PacketCodec, ReadsTheSamePackagesHoweverTheBytesAreCut) {
  RecordingCodec codec;
  const std::string text(4000, 'w');
  const std::string stream = *codec.Encode(PKG_DATA, "first") + *codec.Encode(PKG_DATA, text) +
                             *codec.Encode(PKG_HEARTBEAT, std::nullopt);
  for (size_t step = 1; step <= stream.size(); ++step) {
    for (size_t at = 0; at < stream.size(); at += step) {
      // The last two arguments are a begin and an end offset. The same codec serves each step
      // size, so bytes left from one round would spoil the next.
      codec.ProcessBytes(stream, at, std::min(at + step, stream.size()));
    }
    ASSERT_THAT(std::exchange(codec.events, {}), ElementsAre("first", text, "")) << step;
  }
}

TEST(PacketCodec, DamagedPackagesDecodeToNothing) {
  RecordingCodec codec;
  const std::string good = *codec.Encode(PKG_DATA, "some text to damage");
  const std::string head = good.substr(0, PacketCodec::HEADER_LENGTH);
  const std::string stream = ZlibMgr::compressBytes("some text to damage");
  std::string badPadding = good;
  badPadding.back() ^= 0x40;

  for (const std::string& package :
       {good.substr(0, 3), good.substr(0, good.size() - 1), badPadding,
        head + *AES::AESEncrypt("not zlib"), head + *AES::AESEncrypt(stream.substr(0, 9))}) {
    EXPECT_EQ(codec.Decode(package), std::nullopt);
  }
}

TEST(PacketCodec, BoundsTheBodyAndWhatItInflatesTo) {
  RecordingCodec codec;
  // The length reads as -1 and is refused from the head alone, before any body has come.
  codec.ProcessBytes("\1\xff\xff\xff\xff", 0, 5);
  EXPECT_THAT(codec.events, ElementsAre(StartsWith("rejected: message length -1")));

  // A run of zeros packs very small, so the limit has to hold for the inflated size and not just
  // for the bytes received.
  const std::string bomb = ZlibMgr::compressBytes(std::string(kMaxMessageSize + 1, '\0'));
  EXPECT_THROW(ZlibMgr::deCompressBytes(bomb), Error);
}

TEST(ZlibMgr, StreamsSurviveARoundTrip) {
  const std::string text = std::string(4000, 'a') + "tail";
  std::istringstream source(text);
  std::stringstream compressed = ZlibMgr::compressStream(source);
  EXPECT_EQ(ZlibMgr::deCompressStream(compressed).str(), text);
}

}  // namespace
}  // namespace velkor
