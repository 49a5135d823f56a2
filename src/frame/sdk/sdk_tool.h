#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace velkor {
inline namespace SDKVosk {

/// The bridge to the account and payment service. A request keeps its callbacks, replacing
/// unanswered ones; the answer runs one of them once, on a later frame. Nothing times out.
///
/// The component is content of the first scene, and must have started before the first request.
class SdkTool : public Component {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(std::string answer)>;

  static void Describe(TypeBuilder<SdkTool>& type);

  static void InitSDK(Action callback);
  static void InitLogin(Action loginSuccess, Action loginFail);
  static void InitLogout(Action logout);
  /// For a logout that the service starts.
  static void SetLogoutCallBack(Action logout);
  /// A cancelled payment runs neither callback.
  static void Buy(const std::string& orderInfo, TextAction buy, TextAction buyFail);

  /// Reports an analytics event.
  static void LogInfo(const std::string& info);
  static void Rating();
  static void CustomerService();
  /// Does nothing: the service decides when to quit, and says so with `OnQuit`.
  static void Quit() {}

  /// The JSON text of the last login; nothing before one.
  static std::optional<std::string> GetUserInfo();
  static std::string GetDeviceToken();

  /// Set when the component starts; the scripts may change it.
  static bool IsActive();
  static void SetActive(bool active);

 private:
  void OnStart() override;
  void OnFrame() override;

  // The service's answers, which are called by name.
  void OnInitSuccess(const std::string& text);
  void OnLoginComplete(const std::string& text);
  void OnLoginFail(const std::string& text);
  void OnLogout(const std::string& text);
  void OnPaySuccess(const std::string& text);
  void OnPayFail(const std::string& text);
  void OnPayCancel(const std::string& /*text*/) {}
  void OnSetDeviceToken(const std::string& text);
  void OnQuit(const std::string& text);
};

}  // namespace SDKVosk
}  // namespace velkor
