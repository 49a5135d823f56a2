#include "frame/sdk/sdk_tool.h"

#include <gmock/gmock.h>

#include "frame/sdk/clipboard_manager.h"
#include "platform/core/json.h"
#include "platform/input/input.h"
#include "tests/frame/sdk/recording_activity.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class SdkToolTest : public WorldTest {
 protected:
  SdkToolTest() {
    SceneObject::Create("Sdk")->AddComponent<SdkTool>();
    Step();
  }

  /// A callback that notes its name and what it is given.
  auto Note(const std::string& name) {
    return [this, name](const auto&... text) { ran.push_back((name + ... + text)); };
  }

  std::vector<std::string> ran;
};

TEST_F(SdkToolTest, OnTheDesktopAGuestLogsInLaterAndPaymentsFail) {
  SdkTool::InitSDK(Note("ready"));
  SdkTool::InitLogin(Note("in"), Note("refused"));
  SdkTool::Buy("gems", Note("paid"), Note("unpaid: "));
  SdkTool::InitLogout(Note("out"));
  EXPECT_TRUE(Activity::Current().TakeMessages().empty());
  EXPECT_EQ(SdkTool::GetUserInfo(), std::nullopt);

  Step();
  EXPECT_THAT(ran, ElementsAre("ready", "in", testing::StartsWith("unpaid: "), "out"));
  EXPECT_EQ(Json::Parse(*SdkTool::GetUserInfo())["name"].AsText(), "Guest");
}

class SdkAnswersTest : public SdkToolTest {
 protected:
  void Answer(const std::string& name, const std::string& text = "") {
    activity.messages.push_back({name, text});
    Step();
  }

  RecordingActivity& activity = RecordingActivity::Install();
};

TEST_F(SdkAnswersTest, RequestsReachTheActivityUnderItsNames) {
  SdkTool::InitSDK(nullptr);
  SdkTool::InitLogin(nullptr, nullptr);
  SdkTool::SetLogoutCallBack(nullptr);
  SdkTool::InitLogout(nullptr);
  SdkTool::Buy("order", nullptr, nullptr);
  SdkTool::LogInfo("event");
  SdkTool::Rating();
  SdkTool::CustomerService();
  ClipboardManager::CopyToClipboard("code");
  EXPECT_THAT(activity.calls,
              ElementsAre("Init:false", "Login", "Logout", "Pay:order", "Log:event", "Rating",
                          "CustomerService", "ClipboardTools.copyTextToClipboard:code"));
}

TEST_F(SdkAnswersTest, TheBackKeyIsPassedOnOnceAPress) {
  Input::Post(Input::KeyEvent{Key::Escape, true});
  Step(3);
  EXPECT_THAT(activity.calls, ElementsAre("onBackPressed"));
}

TEST_F(SdkAnswersTest, ALoginHasOneOutcome) {
  SdkTool::InitLogin(Note("in"), Note("refused"));
  Answer("OnLoginFail");
  Answer("OnLoginFail");
  Answer("OnLoginComplete", R"({"token":"secret"})");
  EXPECT_THAT(ran, ElementsAre("refused"));
  EXPECT_EQ(SdkTool::GetUserInfo(), R"({"token":"secret"})");
  EXPECT_EQ(log.Take(LogLevel::Info, "secret"), 0);
}

TEST_F(SdkAnswersTest, ARetryMadeInsideACallbackIsKept) {
  SdkTool::InitLogin(nullptr, [&] { SdkTool::InitLogin(Note("in"), nullptr); });
  SdkTool::Buy("a", nullptr, [&](auto) { SdkTool::Buy("a", nullptr, Note("unpaid ")); });
  for (const char* answer : {"OnLoginFail", "OnLoginComplete", "OnPayFail", "OnPayFail"}) {
    Answer(answer, "again");
  }
  EXPECT_THAT(ran, ElementsAre("in", "unpaid again"));
}

TEST_F(SdkAnswersTest, ACancelledPaymentStaysPendingAndReceiptsAreNotLogged) {
  SdkTool::Buy("gems", Note("paid "), Note("unpaid "));
  Answer("OnPayCancel");
  Answer("OnPaySuccess", "receipt");
  Answer("OnPaySuccess", "receipt");
  EXPECT_THAT(ran, ElementsAre("paid receipt"));
  EXPECT_EQ(log.Take(LogLevel::Info, "receipt"), 0);
}

TEST_F(SdkAnswersTest, TheServiceMaySpeakUnasked) {
  SdkTool::SetLogoutCallBack(Note("out"));
  Answer("OnLogout");
  Answer("OnSetDeviceToken", "token");
  Answer("OnQuit");
  EXPECT_THAT(ran, ElementsAre("out"));
  EXPECT_EQ(SdkTool::GetDeviceToken(), "token");
  EXPECT_TRUE(world.IsQuitRequested());
}

}  // namespace
}  // namespace velkor
