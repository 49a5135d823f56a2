#pragma once

#include <deque>

#include "platform/host/activity.h"

namespace velkor {

/// Stands in for the activity where there is no account service and no store. Every login is a
/// local guest's, every payment fails, and what has no answer is only logged.
class DesktopActivity : public Activity {
 public:
  void Call(std::string_view method, const Argument& argument) override;
  void CallHelper(std::string_view helper, std::string_view method,
                  const std::string& text) override;
  void ShowToast(const std::string& text) override;
  std::vector<Message> TakeMessages() override;

 private:
  struct Answer {
    int askedInFrame;
    Message message;
  };

  void Reply(std::string name, std::string text = "");

  std::deque<Answer> answers;
};

}  // namespace velkor
