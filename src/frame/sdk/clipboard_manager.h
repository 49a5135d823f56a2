#pragma once

#include <string>

#include "platform/core/describe.h"

namespace velkor {

/// The scripts' way to the device's clipboard.
class ClipboardManager {
 public:
  static void Describe(TypeBuilder<ClipboardManager>& type);

  static void CopyToClipboard(const std::string& input);
};

}  // namespace velkor
