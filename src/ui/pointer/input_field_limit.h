#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// Keeps the input field on its object to letters and digits, as for a name.
class InputFieldLimit : public Component {
 public:
  static void Describe(TypeBuilder<InputFieldLimit>& type);

  /// Typing stops once the text takes this many bytes, so the last character may run over. 0 is no
  /// limit.
  int limit = 0;

 private:
  void OnStart() override;
};

}  // namespace velkor
