/*
 * Writes zip files byte by byte, with headers that may be honest or false, and checks which of
 * them a bundle load refuses and with what words. Zeros and Stored make entries, Zip joins them
 * into a file, and IsRefused writes that file to disk and loads it. Every hand-made archive starts
 * with an index that matches its file name, so that the load fails for the reason under test. The
 * last test shows that ordinary content that shrinks well is still read.
 */
#include "platform/assets/archive.h"

#include <zlib.h>

#include <random>

#include "platform/assets/asset_bundle.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

constexpr uint32_t kMebibyte = 1 << 20;

/// One entry of a zip file made by hand, so that its header can say what it likes.
struct Entry {
  std::string name;
  std::string data;  ///< As it lies in the file: raw deflate when `isDeflated`.
  bool isDeflated = false;
  // Of the unpacked bytes, not of `data`.
  uint32_t crc = 0;
  uint32_t size = 0;  ///< What the header says the entry unpacks to.
};

// Low byte first, as zip wants its numbers. Bits above the sixteenth are dropped, so a count or
// length passed here must stay below 65536.
void Put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8 & 0xff);
}

void Put32(std::string& out, uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// Each entry gets a header in front of its data and a second one in the directory, which follows
// all the entries. A closing record then tells where the directory starts and how long it is.
std::string Zip(const std::vector<Entry>& entries) {
  std::string file;
  std::string directory;
  for (const Entry& entry : entries) {
    // `offset` is copied before anything of this entry is written, so it still points at the
    // entry's first header when the directory's header is made after the file has grown.
    const auto header = [&, offset = file.size()](std::string& out, bool isCentral) {
      Put32(out, isCentral ? 0x02014b50 : 0x04034b50);
      if (isCentral) Put16(out, 20);
      Put16(out, 20);
      Put16(out, 0);
      Put16(out, entry.isDeflated ? Z_DEFLATED : 0);
      Put16(out, 0);
      Put16(out, 0x21);  // 1 January 1980
      Put32(out, entry.crc);
      Put32(out, entry.data.size());
      Put32(out, entry.size);
      Put16(out, entry.name.size());
      Put16(out, 0);
      if (isCentral) {
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, 0);
        Put32(out, 0);
        Put32(out, offset);
      }
      out += entry.name;
    };
    header(file, false);
    file += entry.data;
    header(directory, true);
  }
  const size_t start = file.size();
  file += directory;
  Put32(file, 0x06054b50);
  Put32(file, 0);
  Put16(file, entries.size());
  Put16(file, entries.size());
  Put32(file, directory.size());
  Put32(file, start);
  Put16(file, 0);
  return file;
}

// Packed and unpacked size are the same here, and both they and the checksum are true.
Entry Stored(const std::string& name, const std::string& text) {
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
  return {name, text, false, static_cast<uint32_t>(crc), static_cast<uint32_t>(text.size())};
}

// For "many" the text is {"name": "many"}, 16 bytes, which is the 16 in the total expected below.
Entry Index(const std::string& bundle) {
  return Stored(".index", R"({"name": ")" + bundle + R"("})");
}

/// Raw deflate of a mebibyte of zeros, on its own so that copies of it follow one another.
const std::string& DeflatedMebibyte() {
  static const std::string deflated = [] {
    std::string zeros(kMebibyte, '\0');
    std::string out(kMebibyte, '\0');
    z_stream stream{};
    // Negative window bits make zlib write raw deflate without its own header and trailer, which
    // is the form a zip entry holds.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
    stream.avail_in = zeros.size();
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = out.size();
    // A full flush ends on a whole byte and forgets the earlier data without closing the stream.
    // That is what lets copies be joined and still be unpacked as one stream.
    deflate(&stream, Z_FULL_FLUSH);
    deflateEnd(&stream);
    out.resize(out.size() - stream.avail_out);
    return out;
  }();
  return deflated;
}

/// `mebibytes` of zeros in about a thousandth of that, as a bomb is made. The header tells the
/// truth unless it is given `claimedSize`.
Entry Zeros(const std::string& name, uint32_t mebibytes, uint32_t claimedSize = 0) {
  constexpr std::string_view kLastEmptyBlock("\x03\x00", 2);
  const std::string zeros(kMebibyte, '\0');
  // Reads from a buffer of one mebibyte, so `claimedSize` must not exceed that.
  const auto crcOf = [&](uint32_t size) {
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), size));
  };
  const uint32_t crcOfOne = crcOf(kMebibyte);
  // With no claim this is the checksum of nothing, which the loop extends by one mebibyte at a
  // time without going through all the zeros. With a claim it fits exactly that many zeros, so
  // only the length of the data gives the lie away.
  Entry entry{name, "", true, crcOf(claimedSize), claimedSize};
  for (uint32_t i = 0; i < mebibytes; ++i) {
    entry.data += DeflatedMebibyte();
    if (!claimedSize) entry.crc = crc32_combine(entry.crc, crcOfOne, kMebibyte);
  }
  // The copies are flushed but never closed, so the stream needs this final block to end.
  entry.data += kLastEmptyBlock;
  if (!claimedSize) entry.size = mebibytes * kMebibyte;
  return entry;
}

class Archives : public WorldTest {
 protected:
  /// Whether loading the file failed with one error that says `problem`.
  bool IsRefused(const std::string& bundle, const std::string& bytes, const std::string& problem) {
    const std::string path = folder.Path() + '/' + bundle;
    WriteFile(path, bytes);
    const bool isLoaded = static_cast<bool>(AssetBundle::LoadFromFile(path));
    // The count is taken only when the load failed, and exactly one error must begin with this
    // path and problem.
    return !isLoaded && log.Take(LogLevel::Error, path + " cannot be loaded: " + problem) == 1;
  }
};

TEST_F(Archives, AMegabyteHoldingAGibibyteOfZerosIsRefusedBeforeItIsUnpacked) {
  constexpr uint32_t kSize = 1023 * kMebibyte;
  // Size and checksum in this header are true, so the refusal cannot come from damage.
  const Entry bomb = Zeros("zeros.bin", kSize / kMebibyte);
  EXPECT_LT(bomb.data.size(), 2 * kMebibyte);
  const std::string problem = fmt::format("zeros.bin unpacks to {} bytes", kSize);
  EXPECT_TRUE(IsRefused("bomb", Zip({Index("bomb"), bomb}), problem));
}

TEST_F(Archives, EachBoundIsOneErrorThatNamesThePlace) {
  std::vector<Entry> many{Index("many")};
  std::vector<Entry> over{Index("over")};
  std::vector<Entry> crowd{Index("crowd")};
  for (int i = 0; i < 300; ++i) {
    if (i < 200) many.push_back(Zeros(fmt::format("z{}.bin", i), 1));
    over.push_back(Zeros(fmt::format("z{}.bin", i), 1));
  }
  for (int i = 0; i < 40000; ++i) {
    crowd.push_back(Stored(std::to_string(i), ""));
  }
  // "many" stays below the limit of 268435456 bytes, which is 256 mebibytes, and is refused for
  // unpacking to so much from so little. "over" passes the limit with 300. "lie" claims 1000 bytes
  // but holds 1024 mebibytes. "crowd" counts its index too.
  const std::tuple<std::string, std::vector<Entry>, std::string> cases[] = {
      {"many", many, fmt::format("its entries unpack to {} bytes from", 200 * kMebibyte + 16)},
      {"over", over, "its entries unpack to more than 268435456 bytes"},
      {"lie", {Index("lie"), Zeros("lie.bin", 1024, 1000)}, "lie.bin is damaged"},
      {"crowd", crowd, "it has 40001 entries"},
  };
  for (const auto& [bundle, entries, problem] : cases) {
    EXPECT_TRUE(IsRefused(bundle, Zip(entries), problem)) << bundle;
  }
}

TEST_F(Archives, BigEntriesThatShrinkAsContentDoesAreReadWhole) {
  // A fixed seed gives the same text in every run.
  std::mt19937 random(7);
  std::string text;
  while (text.size() < 2 * kMebibyte) {
    text += fmt::format("{{\"x\": {}}}\n", random() % 100000);
  }
  // A run of blanks shrinks about as far as the zeros above do, yet it must pass in a bundle with
  // other content.
  const std::string blanks(kMebibyte, ' ');
  const auto bundle = AddBundle("big", {{"table.txt", text}, {"blanks.txt", blanks}});
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->ReadFile("table.txt"), text);
  EXPECT_EQ(bundle->ReadFile("blanks.txt"), blanks);
}

}  // namespace
}  // namespace velkor
