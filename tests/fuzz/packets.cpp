// The game server's second wire format: packages of a type byte, a length and a body that is
// compressed and then encrypted, read whole and from a stream.

#include "net/packet_codec.h"
#include "tests/fuzz/fuzz_support.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

class Reader final : public PacketCodec {
 public:
  std::vector<std::string> bodies;
  bool isRejected = false;

 protected:
  void ProcessMessage(std::string bytes) override { bodies.push_back(std::move(bytes)); }
  void RejectStream(const std::string&) override { isRejected = true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets the steps and the pieces; the rest is the stream.
  const uint8_t mode = data[0];
  const std::string stream = Expand(Text(data + 1, size - 1));

  Reader reader;
  reader.isCompress = mode & 1;
  reader.isEncrypt = mode & 2;
  (void)reader.Decode(stream);
  for (const std::string_view piece : Pieces(stream, mode >> 2)) {
    if (reader.isRejected) break;
    reader.ProcessBytes(piece, 0, piece.size());
  }

  // Whatever came out goes back in unchanged.
  for (const std::string& body : reader.bodies) {
    const auto package = reader.Encode(PacketCodec::PackageType::PKG_DATA, body);
    Expect(package.has_value(), "a body that was read can be written");
    Expect(reader.Decode(*package) == body, "a written body reads back the same");
  }
  return 0;
}
