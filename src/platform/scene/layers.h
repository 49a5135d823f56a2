#pragma once

#include <string>
#include <vector>

#include "platform/core/describe.h"

namespace velkor {

/// A set of layers. Content and Lua write one as a list of names.
struct LayerMask {
  static void Describe(TypeBuilder<LayerMask>& type);

  static LayerMask Of(const std::vector<std::string>& names);
  static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < 32 ? 1 << layer : 0}; }

  constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }

  int bits = -1;  ///< All layers.
};

/// Gives names to the 32 layers. A name gets its number at first use, so content may bring its own.
class Layers {
 public:
  static void Describe(TypeBuilder<Layers>& type);

  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kUi = 5;

  /// Throws once all layers are taken.
  static int Named(const std::string& name);
  /// Empty for a layer without one.
  static std::string NameOf(int layer);

 private:
  std::vector<std::string> names{"Default", "", "", "", "", "UI", "", ""};
};

}  // namespace velkor
