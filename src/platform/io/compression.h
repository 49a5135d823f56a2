#pragma once

#include <string>
#include <string_view>

namespace velkor {

/// The zlib stream of `bytes`, at the default level.
std::string Deflate(std::string_view bytes);

/// The content of a zlib stream. Throws if it is corrupt, cut short or longer than `maxSize` bytes.
std::string Inflate(std::string_view stream, size_t maxSize);

}  // namespace velkor
