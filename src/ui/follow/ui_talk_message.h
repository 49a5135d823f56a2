#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"

namespace velkor {

class Image;
class Text;

/// A speech bubble that plays a timed list of messages, and destroys itself after the last.
class UITalkMessage : public Component {
 public:
  static void Describe(TypeBuilder<UITalkMessage>& type);

  /// Message i shows `times[i]` seconds from now, for `keepTimes[i]` seconds (0 is until the next).
  /// Lists of unequal length are logged and ignored.
  void TalkMore(const std::vector<float>& times, const std::vector<std::string>& msgs,
                const std::vector<float>& keepTimes);
  void Talk(const std::string& msg);
  /// The portrait is the sprite `icon` of the atlas `iconPath`; `color` is the message's.
  void SetData(const std::string& playerName, const std::string& iconPath, const std::string& icon,
               Color color);
  /// Needs a `FightUIFollowTarget` on the bubble.
  void FollowTarget(Ref<SceneObject> target, Vector3 offset);
  void DelayDestroy(float time) { CallLater("DestroySelf", time); }
  void DestroySelf() { Destroy(Owner()); }

  Ref<Text> txt;
  Ref<SceneObject> objTxt;  ///< Active only while a message shows.
  Ref<Text> txtName;
  Ref<Image> imgHead;

 private:
  struct Message {
    float time;
    std::string text;
    float keepTime;
  };

  void OnStart() override;
  void OnFrame() override;

  std::deque<Message> queued;
  float startTime = 0;
  std::optional<float> talkTime;  ///< When the message that is showing began.
  float keepTime = 0;
};

}  // namespace velkor
