#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace velkor {

class Image;
struct FightBuffInfo;

/// A crew fighter's hp and mp bars, with a row of buff icons.
class FightSCRoleUIInfo : public Component {
 public:
  static void Describe(TypeBuilder<FightSCRoleUIInfo>& type);

  /// Mirrors the enemy's bar, and hides either until its fighter is hurt.
  void SetData(int maxHp, int maxMp, bool isSelf);
  void ShowHp(int hp);
  void ShowMp(int mp);

  /// Each stack takes a slot. Icons that find none wait for one to come free.
  void BuffAdd(const FightBuffInfo& info);
  /// With all its stacks.
  void BuffRemove(const FightBuffInfo& info);
  void BuffRefresh();

  Ref<Image> imgHp;
  Ref<Image> imgHpW;  ///< Trails behind `imgHp`, to show what was just lost.
  Ref<Image> imgMp;
  std::vector<Ref<Image>> listBuffImgs;

 private:
  void OnWake() override;

  int hpMax = 0;
  int mpMax = 0;
  std::vector<std::string> listBuffId;
  Tween trail;
};

}  // namespace velkor
