#pragma once

#include <string>

namespace velkor {
inline namespace SDKVosk {

enum class ResponseState { Begin = 0, Success = 1, Fail = 2, Cancel = 3 };

/// The requests that an account and payment service takes. Its answers come to `SdkTool`.
class SdkBase {
 public:
  virtual ~SdkBase() = default;

  virtual void SetCallbackGameObjectName(const std::string& gameObjectName) = 0;
  virtual void InitSdk(bool sdkType) = 0;
  virtual void StopSdk() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void GuestLogin() {}
  virtual void ShowToolBar() {}
  virtual void Buy(const std::string& goodsId) = 0;
  virtual void LogInfo(const std::string& /*text*/) {}
  virtual void Rating() {}
  virtual void CustomerService() {}
  virtual void OnBackPressed() {}
};

}  // namespace SDKVosk
}  // namespace velkor
