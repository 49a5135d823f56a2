#pragma once

#include <string>

#include "fight/engine/data/static_data.h"
#include "platform/core/file.h"

// The sample game's fight content, read straight from its source files.

namespace velkor {

/// `path` is relative to sample/.
inline std::string ReadSampleFile(const std::string& path) {
  return ReadFile(VELKOR_SOURCE_DIR "/sample/" + path).value();
}

inline void LoadSampleFightTables(StaticData& tables) {
  tables.Init(
      [](const std::string& name) { return ReadSampleFile("bundles/Fight3D/" + name + ".txt"); });
}

}  // namespace velkor
