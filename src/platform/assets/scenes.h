#pragma once

#include <memory>
#include <string>

#include "platform/assets/pending.h"

namespace velkor {

enum class SceneMode {
  Single,    ///< Replaces the open scenes; objects kept across scenes stay.
  Additive,  ///< Joins them.
};

/// Opens and closes the scenes of the loaded bundles and of the built-in one. Scenes change at the
/// end of a frame, when no callback is running, and the old objects go before the new ones wake. An
/// unknown scene is logged and changes nothing.
class Scenes {
 public:
  static void Describe(TypeBuilder<Scenes>& type);

  /// An additive scene opens within the call, a single one at the end of this frame.
  static void Load(const std::string& name, SceneMode mode);
  /// Both are done by the end of the next frame, also after a failure.
  static std::shared_ptr<Pending<>> LoadAsync(const std::string& name, SceneMode mode);
  static std::shared_ptr<Pending<>> UnloadAsync(const std::string& name);

  static bool IsOpen(const std::string& name);
  /// For `OnDestroy`: true when the whole scene, or the world, is going.
  static bool IsUnloading();
};

}  // namespace velkor
