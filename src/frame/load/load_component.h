#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velkor {

/// Puts a copy of a template under its own object when it starts.
class LoadComponent : public Component {
 public:
  static void Describe(TypeBuilder<LoadComponent>& type);

  std::string path;  ///< The module.
  std::string assetName;

 private:
  void OnStart() override;
};

}  // namespace velkor
