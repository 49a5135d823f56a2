#include "platform/host/desktop_activity.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/host/clipboard.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

std::string GuestAccount() {
  return R"({"name":"Guest","uid":)" + QuoteJson("guest-" + World::Get<Device>().id) + "}";
}

}  // namespace

void DesktopActivity::Call(std::string_view method, const Argument& argument) {
  if (method == "Init") {
    Reply("OnInitSuccess");
  } else if (method == "Login" || method == "GuestLogin") {
    Reply("OnLoginComplete", GuestAccount());
  } else if (method == "Logout") {
    Reply("OnLogout");
  } else if (method == "Pay") {
    Reply("OnPayFail", "There is no store on this device");
  } else {
    const auto* text = std::get_if<std::string>(&argument);
    Log::Info("Activity: {} {}", method, text ? *text : "");
  }
}

void DesktopActivity::CallHelper(std::string_view helper, std::string_view method,
                                 const std::string& text) {
  if (helper == "ClipboardTools" && method == "copyTextToClipboard") {
    SetClipboard(text);
  } else {
    Log::Warning("Activity: there is no helper {}.{}", helper, method);
  }
}

void DesktopActivity::ShowToast(const std::string& text) {
  Log::Info("Toast: {}", text);
}

std::vector<Activity::Message> DesktopActivity::TakeMessages() {
  std::vector<Message> due;
  while (!answers.empty() && answers.front().askedInFrame < Time::FrameCount()) {
    due.push_back(std::move(answers.front().message));
    answers.pop_front();
  }
  return due;
}

void DesktopActivity::Reply(std::string name, std::string text) {
  answers.push_back({Time::FrameCount(), {std::move(name), std::move(text)}});
}

}  // namespace velkor
