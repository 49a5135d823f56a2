/*
 * Drives a fighter's hp and mp bars and its row of buff icons. SetData stores the maxima that
 * ShowHp and ShowMp divide by, so it has to come before them. Buff changes only edit a list of
 * ids, from which BuffRefresh then redraws the whole row.
 */
#include "fight/scene/overlays/fight_sc_role_ui_info.h"

#include "fight/engine/fight_store.h"
#include "frame/load/load_tools.h"
#include "platform/canvas/image.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr char kBarAtlas[] = "Atlas_Fight3D";
constexpr char kOwnFill[] = "LiadingBar_Seaman_04";
constexpr char kEnemyFill[] = "LiadingBar_Seaman_06";
constexpr char kIconAtlas[] = "AtlasBuffIcon";
constexpr float kTrailSeconds = 0.5f;

float Fraction(int value, int max) {
  // A maximum of 0, as before SetData, gives an empty bar instead of a division by zero.
  return max == 0 ? 0 : static_cast<float>(value) / static_cast<float>(max);
}

}  // namespace

void FightSCRoleUIInfo::Describe(TypeBuilder<FightSCRoleUIInfo>& type) {
  type.Base<Component>()
      .Field<&FightSCRoleUIInfo::imgHp>("imgHp", Stored)
      .Field<&FightSCRoleUIInfo::imgHpW>("imgHpW", Stored)
      .Field<&FightSCRoleUIInfo::imgMp>("imgMp", Stored)
      .Field<&FightSCRoleUIInfo::listBuffImgs>("listBuffImgs", Stored);
}

void FightSCRoleUIInfo::OnWake() {
  imgHp->SetFillAmount(1);
  imgMp->SetFillAmount(0);
  BuffRefresh();
}

void FightSCRoleUIInfo::SetData(int maxHp, int maxMp, bool isSelf) {
  hpMax = maxHp;
  mpMax = maxMp;
  imgHp->SetSprite(LoadTools::LoadAtlasSprite(kBarAtlas, isSelf ? kOwnFill : kEnemyFill));

  // The icons turn once more, and so read the right way round.
  const Vector3 turn{0, isSelf ? 0.0f : 180.0f, 0};
  GetTransform().SetLocalEulerAngles(turn);
  for (const Ref<Image> slot : listBuffImgs) {
    slot->GetTransform().SetLocalEulerAngles(turn);
  }
  Owner().SetActive(false);
}

void FightSCRoleUIInfo::ShowHp(int hp) {
  // Only ever switches the bars on, so healing back to full does not hide them again.
  if (hp < hpMax) Owner().SetActive(true);
  const float fill = Fraction(hp, hpMax);
  imgHp->SetFillAmount(fill);
  // Ends the last trail first. Otherwise two hits within half a second would leave two tweens
  // pulling the same image to different fills.
  trail.Kill();
  trail = Tweens::Fill(*imgHpW, fill, kTrailSeconds);
}

void FightSCRoleUIInfo::ShowMp(int mp) {
  imgMp->SetFillAmount(Fraction(mp, mpMax));
}

void FightSCRoleUIInfo::BuffAdd(const FightBuffInfo& info) {
  if (info.icon.empty()) return;
  listBuffId.push_back(info.id);
  BuffRefresh();
}

void FightSCRoleUIInfo::BuffRemove(const FightBuffInfo& info) {
  std::erase(listBuffId, info.id);
  BuffRefresh();
}

void FightSCRoleUIInfo::BuffRefresh() {
  for (size_t index = 0; index < listBuffImgs.size(); ++index) {
    // Slots follow the order of the ids. With 3 slots and 5 ids, the last two go unseen until an
    // erase moves them forward. An id that the table lacks hides its slot but still takes it up.
    const auto buff = index < listBuffId.size()
                          ? World::Get<FightStore>().tables.dicBuffInfo.Find(listBuffId[index])
                          : nullptr;
    Image& slot = *listBuffImgs[index];
    if (buff) slot.SetSprite(LoadTools::LoadAtlasSprite(kIconAtlas, buff->icon));
    slot.Owner().SetActive(buff != nullptr);
  }
}

}  // namespace velkor
