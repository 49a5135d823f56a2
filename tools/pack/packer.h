#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/describe.h"

namespace velkor {

struct PackOptions {
  std::string contentFolder;
  std::string outputFolder;
  std::string cacheFolder;
  /// Without one, the stamp follows the content's newest file, so that a client which has seen an
  /// older packing takes the new one.
  std::optional<uint32_t> stamp;
  void (*registerTypes)(TypeRegistry&) = nullptr;
};

/// Checks the content by loading every asset, then writes what the client reads. The first mistake
/// is thrown, and nothing is written. It makes a world of its own.
void Pack(const PackOptions& options);

}  // namespace velkor
