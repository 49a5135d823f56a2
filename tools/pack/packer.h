#pragma once

#include <cstdint>
#include <string>

#include "platform/core/describe.h"

namespace velkor {

struct PackOptions {
  std::string contentFolder;
  std::string outputFolder;
  std::string cacheFolder;
  uint32_t stamp = 1;  ///< A client updates from a server whose stamp is higher than its own.
  void (*registerTypes)(TypeRegistry&) = nullptr;
};

/// Checks the content by loading every asset, then writes what the client reads. The first mistake
/// is thrown, and nothing is written. It makes a world of its own.
void Pack(const PackOptions& options);

}  // namespace velkor
