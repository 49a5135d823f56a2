#pragma once

#include <utility>

#include "platform/host/activity.h"

namespace velkor {

/// An activity that notes its calls, as "method" or "method:argument", and answers when told to.
class RecordingActivity : public Activity {
 public:
  static RecordingActivity& Install() {
    Activity::Install(std::make_unique<RecordingActivity>());
    return static_cast<RecordingActivity&>(Activity::Current());
  }

  void Call(std::string_view method, const Argument& argument) override {
    std::string& call = calls.emplace_back(method);
    if (const auto* flag = std::get_if<bool>(&argument)) call += *flag ? ":true" : ":false";
    if (const auto* text = std::get_if<std::string>(&argument)) call += ":" + *text;
  }
  void CallHelper(std::string_view helper, std::string_view method,
                  const std::string& text) override {
    Call(std::string(helper).append(".").append(method), text);
  }
  void ShowToast(const std::string& text) override { Call("toast", text); }
  std::vector<Message> TakeMessages() override { return std::exchange(messages, {}); }

  std::vector<std::string> calls;
  std::vector<Message> messages;
};

}  // namespace velkor
