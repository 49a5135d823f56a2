/*
 * Carries requests from static methods to the `SdkBase` and brings the service's answers back to
 * their callbacks. A request with callbacks stores them in the world's `BridgeState` and then
 * calls the service. Each frame `OnFrame` takes the activity's messages and calls the component
 * method that a message names, which updates the state or runs the stored callback. `OnStart`
 * creates the `SdkBase`, so requests that need it throw before then.
 */
#include "frame/sdk/sdk_tool.h"

#include "frame/boot/game_config.h"
#include "frame/sdk/sdk_for_android.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

// Shared by the static requests and the component's answers. There is one slot for each kind of
// callback, so two requests of one kind cannot wait side by side.
struct BridgeState {
  std::unique_ptr<SdkBase> sdk;
  SdkTool::Action initCallback;
  SdkTool::Action loginSuccessCallback;
  SdkTool::Action loginFailCallback;
  SdkTool::Action logoutCallback;
  SdkTool::TextAction buyCallback;
  SdkTool::TextAction buyFailCallback;
  // Filled by a login's answer; a failed login or a logout leaves it as it is.
  std::optional<std::string> accountInfo;
  bool isActive = false;
  std::string deviceToken;
};

BridgeState& State() {
  return World::Get<BridgeState>();
}

SdkBase& Sdk() {
  if (!State().sdk) throw Error("the SdkTool component has not started");
  return *State().sdk;
}

/// Clears the callback before it runs, so that a new request made inside it is kept.
template <class Callback, class... Arguments>
void RunOnce(Callback& kept, const Arguments&... arguments) {
  // `std::exchange` empties the slot and hands over the old callback. An empty one is skipped, so
  // a second answer to the same request runs nothing.
  if (const Callback callback = std::exchange(kept, nullptr)) callback(arguments...);
}

}  // namespace

void SdkTool::Describe(TypeBuilder<SdkTool>& type) {
  // The names of the `Named` entries are what `OnFrame` looks up, so they must equal the names in
  // the activity's messages.
  type.Name("SdkTool")
      .Base<Component>()
      .Property<&SdkTool::IsActive, &SdkTool::SetActive>("isActive", Scripted)
      .Method<&SdkTool::InitSDK>("InitSDK", Scripted)
      .Method<&SdkTool::InitLogin>("InitLogin", Scripted)
      .Method<&SdkTool::InitLogout>("InitLogout", Scripted)
      .Method<&SdkTool::SetLogoutCallBack>("SetLogoutCallBack", Scripted)
      .Method<&SdkTool::Buy>("Buy", Scripted, {"orderInfo", "buy", "buyFail"})
      .Method<&SdkTool::LogInfo>("LogInfo", Scripted)
      .Method<&SdkTool::GetUserInfo>("GetUserInfo", Scripted)
      .Method<&SdkTool::GetDeviceToken>("GetDeviceToken", Scripted)
      .Method<&SdkTool::Rating>("Rating", Scripted)
      .Method<&SdkTool::CustomerService>("CustomerService", Scripted)
      .Method<&SdkTool::Quit>("Quit", Scripted)
      .Method<&SdkTool::OnInitSuccess>("OnInitSuccess", Named)
      .Method<&SdkTool::OnLoginComplete>("OnLoginComplete", Named)
      .Method<&SdkTool::OnLoginFail>("OnLoginFail", Named)
      .Method<&SdkTool::OnLogout>("OnLogout", Named)
      .Method<&SdkTool::OnPaySuccess>("OnPaySuccess", Named)
      .Method<&SdkTool::OnPayFail>("OnPayFail", Named)
      .Method<&SdkTool::OnPayCancel>("OnPayCancel", Named)
      .Method<&SdkTool::OnSetDeviceToken>("OnSetDeviceToken", Named)
      .Method<&SdkTool::OnQuit>("OnQuit", Named);
}

void SdkTool::InitSDK(Action callback) {
  Log::Info("** InitSDK");
  // Stored before the request goes out, so that the slot is filled whenever the answer comes.
  State().initCallback = std::move(callback);
  Sdk().InitSdk(GameConfig::SdkType());
}

void SdkTool::InitLogin(Action loginSuccess, Action loginFail) {
  Log::Info("** InitLogin");
  State().loginSuccessCallback = std::move(loginSuccess);
  State().loginFailCallback = std::move(loginFail);
  Sdk().Login();
}

void SdkTool::InitLogout(Action logout) {
  Log::Info("InitLogout");
  State().logoutCallback = std::move(logout);
  Sdk().Logout();
}

void SdkTool::SetLogoutCallBack(Action logout) {
  Log::Info("SetLogoutCallBack");
  // The same slot as `InitLogout` uses: whichever of the two is called later decides what runs.
  State().logoutCallback = std::move(logout);
}

void SdkTool::Buy(const std::string& orderInfo, TextAction buy, TextAction buyFail) {
  State().buyCallback = std::move(buy);
  State().buyFailCallback = std::move(buyFail);
  Sdk().Buy(orderInfo);
}

void SdkTool::LogInfo(const std::string& info) {
  Sdk().LogInfo(info);
}

void SdkTool::Rating() {
  Sdk().Rating();
}

void SdkTool::CustomerService() {
  Sdk().CustomerService();
}

std::optional<std::string> SdkTool::GetUserInfo() {
  return State().accountInfo;
}

std::string SdkTool::GetDeviceToken() {
  return State().deviceToken;
}

bool SdkTool::IsActive() {
  return State().isActive;
}

void SdkTool::SetActive(bool active) {
  State().isActive = active;
}

void SdkTool::OnStart() {
  // Answers can come long after the first scene, and only this component takes them.
  Owner().KeepAcrossScenes();
  State().sdk = std::make_unique<SDKForAndroid>();
  State().isActive = true;
}

void SdkTool::OnFrame() {
  for (const Activity::Message& message : Activity::Current().TakeMessages()) {
    // A message passes exactly one text, which is why the answer methods take a string even where
    // they ignore it.
    const ValueView text[] = {ViewOf(message.text)};
    Guarded([&] {
      if (!Owner().CallComponents(message.name, text)) {
        Log::Warning("SdkTool: unknown message {}", message.name);
      }
    });
  }
  // Android's Back button arrives as the Escape key.
  if (Input::WasKeyPressed(Key::Escape)) {
    Log::Info("Back key pressed");
    Sdk().OnBackPressed();
  }
}

void SdkTool::OnInitSuccess(const std::string&) {
  RunOnce(State().initCallback);
}

// Login and payment answers hold tokens and receipts, so their texts stay out of the log.

void SdkTool::OnLoginComplete(const std::string& text) {
  // Stored before the callback runs, so that `GetUserInfo` already gives the new account inside
  // it.
  State().accountInfo = text;
  Log::Info("OnLoginComplete");
  // Drops the other outcome's callback. This must come before `RunOnce`: if the success callback
  // starts a new login, clearing afterwards would remove the new login's failure callback.
  State().loginFailCallback = nullptr;
  RunOnce(State().loginSuccessCallback);
}

void SdkTool::OnLoginFail(const std::string&) {
  State().loginSuccessCallback = nullptr;
  RunOnce(State().loginFailCallback);
}

void SdkTool::OnLogout(const std::string&) {
  // The slot is empty afterwards, so a later logout is reported only if a callback has been set
  // again.
  RunOnce(State().logoutCallback);
}

void SdkTool::OnPaySuccess(const std::string& text) {
  Log::Info("** OnBuy:");
  RunOnce(State().buyCallback, text);
}

void SdkTool::OnPayFail(const std::string& text) {
  Log::Info("** OnPayFail:");
  RunOnce(State().buyFailCallback, text);
}

void SdkTool::OnSetDeviceToken(const std::string& text) {
  State().deviceToken = text;
}

void SdkTool::OnQuit(const std::string&) {
  World::Current().RequestQuit();
}

}  // namespace velkor
