#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velkor {

struct Telegram;

/// Something with an id of its own that can be sent telegrams.
class BaseGameEntity : public Component {
 public:
  static void Describe(TypeBuilder<BaseGameEntity>& type);

  /// Refuses, with an error in the log, an id that was given this way before.
  void SetID(const std::string& val);
  /// Whether the telegram was taken.
  virtual bool HandleMessage(const Telegram& /*telegram*/) { return false; }

  /// A mark free for scripts, as is `messageer`.
  int GetSign() const { return m_sign; }
  void SetSign(int sign) { m_sign = sign; }

  std::string soleID;  ///< Of this one object.
  Ref<BaseGameEntity> messageer;

 private:
  int m_sign = 0;
};

}  // namespace velkor
