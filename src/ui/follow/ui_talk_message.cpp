/*
 * Plays queued messages in a speech bubble, driven by the frame clock. TalkMore fills the queue,
 * and OnFrame takes out a message when it is due, shows it through Talk and hides it once its keep
 * time is over. The bubble destroys itself when a message is hidden and the queue is empty.
 */
#include "ui/follow/ui_talk_message.h"

#include "frame/load/load_tools.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "ui/follow/followers.h"

namespace velkor {

// DelayDestroy calls DestroySelf by its name, so the name registered here must match the one it
// passes.
void UITalkMessage::Describe(TypeBuilder<UITalkMessage>& type) {
  type.Base<Component>()
      .Field<&UITalkMessage::txt>("txt", Stored)
      .Field<&UITalkMessage::objTxt>("objTxt", Stored)
      .Field<&UITalkMessage::txtName>("txtName", Stored)
      .Field<&UITalkMessage::imgHead>("imgHead", Stored)
      .Method<&UITalkMessage::TalkMore>("TalkMore", Scripted, {"times", "msgs", "keepTime"})
      .Method<&UITalkMessage::SetData>("SetData", Scripted,
                                       {"playerName", "iconPath", "icon", "colour"})
      .Method<&UITalkMessage::FollowTarget>("FollowTarget", Scripted)
      .Method<&UITalkMessage::DelayDestroy>("DelayDestroy", Scripted)
      .Method<&UITalkMessage::DestroySelf>("DestroySelf", Named);
}

// Replaces what is still queued. OnFrame looks at the front message only, so times should ascend:
// a late one at the front holds back those behind it.
void UITalkMessage::TalkMore(const std::vector<float>& times, const std::vector<std::string>& msgs,
                             const std::vector<float>& keepTimes) {
  if (times.size() != msgs.size() || times.size() != keepTimes.size()) {
    return Log::Error("TalkMore got {} times, {} messages and {} keep times", times.size(),
                      msgs.size(), keepTimes.size());
  }
  startTime = Time::Now();
  objTxt->SetActive(false);
  queued.clear();
  for (size_t i = 0; i < times.size(); ++i) {
    queued.push_back({times[i], msgs[i], keepTimes[i]});
  }
}

// Sets the text and restarts the keep time, but neither makes objTxt active nor changes keepTime,
// which OnFrame does for queued messages.
void UITalkMessage::Talk(const std::string& msg) {
  txt->SetText(msg);
  talkTime = Time::Now();
}

void UITalkMessage::SetData(const std::string& playerName, const std::string& iconPath,
                            const std::string& icon, Color color) {
  txtName->SetText(playerName);
  imgHead->SetSprite(LoadTools::LoadAtlasSprite(iconPath, icon));
  txt->SetColor(color);
}

void UITalkMessage::FollowTarget(Ref<SceneObject> target, Vector3 offset) {
  if (const auto follower = GetComponent<FightUIFollowTarget>()) follower->Follow(target, offset);
}

void UITalkMessage::OnStart() {
  // A queue filled before the start is timed from here, not from the call of TalkMore.
  startTime = Time::Now();
}

void UITalkMessage::OnFrame() {
  // With times 0 and 3 and keep times 2 and 0, the first message hides after 2 seconds, the bubble
  // waits with one queued, and the second shows after 3 and stays. At most one message is taken in
  // a frame.
  if (!queued.empty() && queued.front().time < Time::Now() - startTime) {
    const Message message = std::move(queued.front());
    queued.pop_front();
    keepTime = message.keepTime;
    Talk(message.text);
    objTxt->SetActive(true);
  }
  if (talkTime && keepTime != 0 && Time::Now() > *talkTime + keepTime) {
    // Cleared so that the hiding happens once for each message.
    talkTime.reset();
    objTxt->SetActive(false);
    if (queued.empty()) DestroySelf();
  }
}

}  // namespace velkor
