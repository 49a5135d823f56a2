/*
 * Packs bytes into a zlib stream in one call, and unpacks one piece by piece, as the unpacked size
 * is not known beforehand.
 */
#include "platform/io/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr size_t kPieceSize = 16 * 1024;

}  // namespace

std::string Deflate(std::string_view bytes) {
  // The bound covers the worst case; `compress` then overwrites `size` with the length really
  // used, and the string is cut to it.
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  const int status = compress(reinterpret_cast<Bytef*>(stream.data()), &size,
                              reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  if (status != Z_OK) throw Error("cannot compress: {}", zError(status));
  stream.resize(size);
  return stream;
}

std::string Inflate(std::string_view stream, size_t maxSize) {
  z_stream inflater{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                    .avail_in = static_cast<uInt>(stream.size())};
  int status = inflateInit(&inflater);
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&inflater, inflateEnd);

  std::string content;
  std::array<char, kPieceSize> piece;
  // A stream that is cut short runs out of input, `inflate` reports a buffer error instead of
  // `Z_OK`, and the loop ends in the throw below.
  while (status == Z_OK) {
    inflater.next_out = reinterpret_cast<Bytef*>(piece.data());
    inflater.avail_out = piece.size();
    status = inflate(&inflater, Z_NO_FLUSH);
    content.append(piece.data(), piece.size() - inflater.avail_out);
    // Checked after each piece, so the content passes the limit by at most one piece of 16 KiB
    // before it is refused.
    if (content.size() > maxSize) throw Error("the zlib stream holds over {} bytes", maxSize);
  }
  if (status != Z_STREAM_END) throw Error("corrupt zlib stream: {}", zError(status));
  return content;
}

}  // namespace velkor
