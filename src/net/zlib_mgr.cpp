/*
 * Compresses and decompresses packets held in memory. The stream versions first read their whole
 * source through CopyStream, then use the byte versions, so both kinds share the same size limit
 * when decompressing.
 */
#include "net/zlib_mgr.h"

#include <array>

#include "net/wire.h"
#include "platform/io/compression.h"

namespace velkor {
namespace {

constexpr size_t kPieceSize = 2000;

std::string ReadAll(std::istream& source) {
  std::ostringstream bytes;
  ZlibMgr::CopyStream(source, bytes);
  return std::move(bytes).str();
}

}  // namespace

std::string ZlibMgr::compressBytes(std::string_view sourceByte) {
  return Deflate(sourceByte);
}

std::string ZlibMgr::deCompressBytes(std::string_view sourceByte) {
  return Inflate(sourceByte, kMaxMessageSize);
}

std::stringstream ZlibMgr::compressStream(std::istream& source) {
  return std::stringstream(compressBytes(ReadAll(source)));
}

std::stringstream ZlibMgr::deCompressStream(std::istream& source) {
  return std::stringstream(deCompressBytes(ReadAll(source)));
}

void ZlibMgr::CopyStream(std::istream& input, std::ostream& output) {
  std::array<char, kPieceSize> piece;
  while (input) {
    input.read(piece.data(), piece.size());
    // Only what was read is written: 4500 bytes go as 2000, 2000 and 500. The short read also sets
    // the stream's fail state, which ends the loop.
    output.write(piece.data(), input.gcount());
  }
  output.flush();
}

}  // namespace velkor
