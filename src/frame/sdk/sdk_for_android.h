#pragma once

#include "frame/sdk/sdk_base.h"
#include "platform/host/activity.h"

namespace velkor {
inline namespace SDKVosk {

/// Makes each request a call of the activity's method for it.
class SDKForAndroid : public SdkBase {
 public:
  // The activity knows where to answer, and stops its services itself.
  void SetCallbackGameObjectName(const std::string&) override {}
  void StopSdk() override {}

  void InitSdk(bool sdkType) override { Call("Init", sdkType); }
  void Login() override { Call("Login"); }
  void Logout() override { Call("Logout"); }
  void GuestLogin() override { Call("GuestLogin"); }
  void ShowToolBar() override { Call("ShowToolBar"); }
  void Buy(const std::string& goodsId) override { Call("Pay", goodsId); }
  void LogInfo(const std::string& text) override { Call("Log", text); }
  void Rating() override { Call("Rating"); }
  void CustomerService() override { Call("CustomerService"); }
  void OnBackPressed() override { Call("onBackPressed"); }

  void toastText(const std::string& str) { Activity::Current().ShowToast(str); }

 private:
  static void Call(std::string_view method, const Activity::Argument& argument = {}) {
    Activity::Current().Call(method, argument);
  }
};

}  // namespace SDKVosk
}  // namespace velkor
