/*
 * Drives fighters through raised reports and checks what the scene then shows: position, animation
 * state, layer, bar, icons, worn effects and floating labels. Most tests queue reports, let
 * Deliver step the frames that show them, then step on to just before and just after a moment of
 * interest. Effects and models arrive some frames after their report, so several tests wait for
 * them or end them before they come. The last test needs no scene and checks the choice of a hurt
 * label alone.
 */
#include "fight/scene/crew/fighter_labels.h"
#include "fight/scene/overlays/fight_sc_role_ui_info.h"
#include "frame/utils/localization.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/layers.h"
#include "tests/fight/scene/crew_battle_fixture.h"

namespace velkor {
namespace {

class FighterTest : public CrewBattleTest {
 protected:
  template <class Report>
  void Send(Hex cell, float seconds) {
    // Deliver steps two frames, and the two fixed steps added to the end time make up for them.
    // About `seconds` are thus left when this returns; a negative value gives an end that has
    // already passed.
    auto& report = Raise<Report>("ann");
    report.battlefield = 1;
    report.position = cell.ToArray();
    report.endTime = host->time + 2 * Time::kFixedStep + seconds;
    Deliver();
  }

  void SetStatus(RoleStatus state, int count) {
    // A count of 0 ends the status, as the flight test does for both of its own.
    auto& report = Raise<FightReportRoleState>("ann");
    report.state = state;
    report.stateNum = count;
    Deliver();
  }

  void Cast(const std::string& roleId, const std::string& skill, const std::string& target) {
    auto& report = Raise<FightReportRoleCastSkill>(roleId);
    report.skillId = skill;
    report.targetIds = {target};
    Deliver();
  }

  // Made after the base fixture is constructed and before the test body runs, so each test starts
  // with this fighter on the centre cell.
  FightSCRoleFighter& ann = AddFighter("ann", {});
};

TEST_F(FighterTest, StandsOnItsCellAndFacesTheOtherSide) {
  const FightSCRoleFighter& bob = AddFighter("bob", {1, 0, -1}, "them");
  EXPECT_THAT(PositionOf(bob), IsAt(Vector3{1.299f, 0, 1.8f}));
  EXPECT_TRUE(ann.FacesRight());
  EXPECT_FALSE(bob.FacesRight());

  // One turn brings the cell (1, 0, -1) to x 2.598, where (0, 1, -1) lies on a field that isn't
  // turned.
  ann.battlefield->rotateNum = 1;
  EXPECT_THAT(ann.battlefield->GetPosition(Hex(1, 0, -1)), IsAt(Vector3{2.598f, 0, 0}));
}

TEST_F(FighterTest, WalksALittleLongerThanTheRulesSay) {
  // The cell lies at x -2.598, so the walker turns left. It still walks 1 second after delivery
  // and has stopped by 1.12.
  Send<FightReportRoleMove>({0, -1, 1}, 1);
  StepSeconds(1);
  EXPECT_FALSE(ann.FacesRight());
  EXPECT_TRUE(ann.animator->GetBool("move"));
  StepSeconds(0.12);
  EXPECT_FALSE(ann.animator->GetBool("move"));
  EXPECT_THAT(PositionOf(ann), IsAt(Vector3{-2.598f, 0, 0}));

  Send<FightReportRoleMove>({}, -1);
  EXPECT_THAT(PositionOf(ann), IsAt(Vector3())) << "a move that is overdue ends at once";
}

TEST_F(FighterTest, AJumpLandsEarlyIfItHasTheTime) {
  // With 2 seconds to spend, the flight is near its top at 0.74 and down by 1.52, well before the
  // time is up.
  Send<FightReportRoleJump>({0, 1, -1}, 2);
  StepSeconds(0.74);
  EXPECT_NEAR(PositionOf(ann).y, 2, 0.01);
  StepSeconds(0.78);
  EXPECT_THAT(PositionOf(ann), IsAt(Vector3{2.598f, 0, 0}));

  // A flight of 0.4 seconds has no time to spare: its top comes near 0.18. Dying in the air must
  // put the fighter on its target cell at once, not leave the body hanging.
  Send<FightReportRoleJump>({}, 0.4f);
  StepSeconds(0.18);
  EXPECT_NEAR(PositionOf(ann).y, 2, 0.01);
  ann.Die();
  EXPECT_THAT(PositionOf(ann), IsAt(Vector3()));
}

TEST_F(FighterTest, LandsDizzyWhenItWasStunnedBeforeItsFlight) {
  // Both statuses hold at the same time and the flight decides the animation. When it ends, the
  // stun still counts 1, so the landing must lead to "dizzy" and not to "idle".
  SetStatus(RoleStatus::Dizz, 1);
  SetStatus(RoleStatus::Fly, 1);
  StepSeconds(0.4);
  EXPECT_EQ(ann.animator->CurrentState(), "fly");
  EXPECT_FLOAT_EQ(PositionOf(ann).y, 2.5f);

  SetStatus(RoleStatus::Fly, 0);
  StepSeconds(0.4);
  EXPECT_EQ(ann.animator->CurrentState(), "dizzy");
  SetStatus(RoleStatus::Dizz, 0);
  EXPECT_EQ(ann.animator->CurrentState(), "idle");
}

TEST_F(FighterTest, AimsItsAttackAndGetsACloseUpOnlyOnThePlayersSide) {
  FightSCRoleFighter& bob = AddFighter("bob", {-1, 0, 1}, "them");
  Cast("bob", "basic", "ann");
  EXPECT_EQ(bob.animator->CurrentState(), "attack");
  EXPECT_EQ(bob.animator->GetInt("direction"), 1);
  // The same skill that gives ann a close-up below gives none to a fighter of the other side.
  Cast("bob", "main", "ann");
  EXPECT_EQ(Count("CloseUp"), 0);

  const Transform& body = ann.skeletonAnimator->GetTransform();
  Cast("ann", "main", "bob");
  StepSeconds(0.3);
  EXPECT_EQ(Count("CloseUp"), 1);
  EXPECT_EQ(Layers::NameOf(body.Owner().Layer()), "FightRoleHight");
  // The minus sign on x mirrors the figure, as bob stands to the left. The close-up must enlarge
  // it by half without losing that sign, and the end must bring back size 1 still mirrored.
  EXPECT_THAT(body.LocalScale(), IsAt(Vector3{-1.5f, 1.5f, 1.5f}));
  StepSeconds(1);
  EXPECT_EQ(Layers::NameOf(body.Owner().Layer()), "FightObject");
  EXPECT_THAT(body.LocalScale(), IsAt(Vector3{-1, 1, 1}));
}

// A survivor is back on FightObject 1.3 seconds after the cast, as the test above shows. Death
// must cancel that return as well as keep the "die" state.
TEST_F(FighterTest, OneWhoDiesInHisCloseUpStaysOnItsLayer) {
  AddFighter("bob", {-1, 0, 1}, "them");
  Cast("ann", "main", "bob");
  ann.Die();
  StepSeconds(1.2);
  EXPECT_EQ(Layers::NameOf(ann.Owner().Layer()), "FightRoleHight");
  EXPECT_EQ(ann.animator->CurrentState(), "die");
}

TEST_F(FighterTest, ItsBarShowsFromTheFirstWoundUntilDeath) {
  const FightSCRoleUIInfo& bar = *ann.ui;
  // The number is the health left, not the loss. At 100 of 100 nothing is missing, so the bar
  // stays hidden although the report also sets the mp; 5 fills half of that gauge.
  RaiseHurt("ann", 100).mp = 5;
  Deliver();
  EXPECT_FALSE(bar.IsRunning());
  EXPECT_EQ(bar.imgMp->FillAmount(), 0.5f);

  RaiseHurt("ann", 25);
  Deliver();
  EXPECT_TRUE(bar.IsRunning());
  EXPECT_EQ(bar.imgHp->FillAmount(), 0.25f);
  // This second image trails behind: health is already drawn at 0.25 while it still stands above
  // 0.8.
  EXPECT_GT(bar.imgHpW->FillAmount(), 0.8f);
  RaiseHurt("ann", 100);
  Deliver();
  EXPECT_EQ(bar.imgHp->FillAmount(), 1) << "a full bar is still drawn full";

  // The hurt report follows the death in the same delivery and must not bring the bar back. The
  // fighter leaves its battlefield's list at once, but its object runs on for up to about 2
  // seconds.
  Raise<FightReportRoleDie>("ann").battlefield = 1;
  RaiseHurt("ann", 0).damageType = FightDamageType::None;
  Deliver();
  EXPECT_FALSE(bar.IsRunning());
  EXPECT_TRUE(ann.battlefield->GetRols("us").empty());
  StepSeconds(2.1);
  EXPECT_FALSE(ann.IsRunning());
}

TEST_F(FighterTest, ASummonTakesReportsBeforeItHasAModel) {
  // All four reports go out together, so the last three reach the newcomer while its model is
  // still loading. They must find an actor to act on.
  auto& summon = Raise<FightReportSummon>("imp");
  summon.battlefield = 1;
  summon.hp = 10;
  summon.position = {0, 0, 0};
  RaiseHurt("imp", 5);
  Raise<FightReportBuffAdd>("imp").buffId = "marked";
  Raise<FightReportRoleState>("imp").state = RoleStatus::Dizz;
  Deliver();

  FightSCRoleFighter& imp = *fight->FindActor<FightSCRoleFighter>("imp");
  WaitForModel(imp);
  // The summon report names no model, and this is the one it ends up with.
  EXPECT_EQ(imp.roleResource, "luliya");
  imp.SetMp(3);
  EXPECT_EQ(imp.ui->imgMp->FillAmount(), 0) << "it has no gauge";
}

TEST_F(FighterTest, EachStackTakesAnIconSlotAndOneRemovalFreesThemAll) {
  const auto icons = [&] {
    return std::ranges::count_if(ann.ui->listBuffImgs,
                                 [](Ref<Image> slot) { return slot->Owner().IsActive(); });
  };
  // "glow" takes no icon. "marked" takes one for each stack until two are shown, so the third
  // round leaves the count at 2.
  for (const int expected : {1, 2, 2}) {
    Raise<FightReportBuffAdd>("ann").buffId = "marked";
    Raise<FightReportBuffAdd>("ann").buffId = "glow";
    Deliver();
    EXPECT_EQ(icons(), expected);
  }
  Raise<FightReportBuffRemove>("ann").buffId = "marked";
  Deliver();
  EXPECT_EQ(icons(), 0);
}

TEST_F(FighterTest, WearsEffectsByIdAndDropsOneThatArrivesTooLate) {
  // Added and removed in one delivery, before the effect has arrived. What arrives later must be
  // dropped, or the count below would be 3.
  Raise<FightReportBuffAdd>("ann").buffId = "glow";
  Raise<FightReportBuffRemove>("ann").buffId = "glow";
  Raise<FightReportShieldAdd>("ann").shieldId = "ward";
  // The same shield id again must not add a second effect: one for the ward and one for the halo
  // make 2.
  Raise<FightReportShieldAdd>("ann").shieldId = "ward";
  Raise<FightReportRoleAuraAdd>("ann").auraId = "halo";
  ASSERT_TRUE(StepUntil([] { return Count("Glow") > 0; }));
  // Gives any effect that is still on its way time to appear before the count.
  Step(10);
  EXPECT_EQ(Count("Glow"), 2);

  Raise<FightReportShieldRemove>("ann").shieldId = "ward";
  Raise<FightReportRoleAuraRemove>("ann").auraId = "halo";
  Deliver();
  EXPECT_EQ(Count("Glow"), 0);
}

TEST_F(FighterTest, ABuffSwapsItsModelAndItsEndDoesNotRaiseTheDead) {
  const Ref<SkeletonData> own = ann.skeletonAnimator->skeletonData;
  // The buff ends before its model is there, so the late arrival must leave the fighter's own
  // skeleton in place.
  Raise<FightReportBuffAdd>("ann").buffId = "curse";
  Raise<FightReportBuffRemove>("ann").buffId = "curse";
  StepSeconds(0.5);
  EXPECT_EQ(ann.skeletonAnimator->skeletonData, own) << "it ended before its effect arrived";

  Raise<FightReportBuffAdd>("ann").buffId = "curse";
  WaitForModel(ann);
  EXPECT_NE(ann.skeletonAnimator->skeletonData, own);

  ann.Die();
  // Changing the model back has to keep the state of the dead; a fresh start would have it stand
  // in "idle" again.
  Raise<FightReportBuffRemove>("ann").buffId = "curse";
  WaitForModel(ann);
  EXPECT_EQ(ann.skeletonAnimator->skeletonData, own);
  EXPECT_EQ(ann.animator->CurrentState(), "die");
}

TEST_F(FighterTest, ALabelShakesRisesAndIsUsedAgain) {
  // Health falls from 100 to 93, hence the text "-7", and a critical hit adds "#".
  RaiseHurt("ann", 93).isCrit = true;
  Step(3);
  const Ref<FightDamageLabel> label = SceneObject::FindFirst<FightDamageLabel>();
  EXPECT_EQ(label->txt->GetText(), "-7#");
  StepSeconds(0.14);
  EXPECT_THAT(PositionOf(*label), IsAt(kUp));
  StepSeconds(0.6);
  EXPECT_TRUE(label->IsRunning());
  StepSeconds(0.1);
  EXPECT_FALSE(label->IsRunning());
  EXPECT_FLOAT_EQ(PositionOf(*label).x, 0.5f);

  RaiseHurt("ann", 86);
  Step(3);
  // The finished label is taken up again for the next hurt. The scale it had as a critical hit
  // must not stay: a plain one is shown at 0.5.
  EXPECT_EQ(SceneObject::FindFirst<FightDamageLabel>(), label);
  EXPECT_THAT(label->GetTransform().LocalScale(), IsAt(kOne * 0.5f));
}

TEST_F(FighterTest, AttributeLabelsTakeTurnsAndNeedAText) {
  Localization::Set("en", "FightAttr_attack=Attack");
  // One text serves "attack%" and "attack" alike, while "unnamed" has none and so gets no label.
  // The other two must not appear together: after the first, the second is still absent 29 frames
  // on and there by frame 64.
  for (const char* attr : {"attack%", "attack", "unnamed"}) {
    Raise<FightReportRoleAttributeChange>("ann").attr = attr;
  }
  ASSERT_TRUE(StepUntil([] { return Count("FightAttributeChange1") > 0; }));
  Step(29);
  EXPECT_EQ(Count("FightAttributeChange1"), 1);
  Step(35);
  EXPECT_EQ(Count("FightAttributeChange1"), 2);
}

// Each row holds damage of 9. A miss overrides the rest: even a critical one reads "Miss". A
// shield as source comes before the roll, so its critical hit has no "#", and Hp and Mp read "+9"
// because they are gains.
TEST(HurtLabel, FollowsTheKindOfDamageThenItsSourceThenTheRoll) {
  using enum FightDamageType;
  using enum DamageSourceType;
  enum Roll { Hit, Crit, MissedCrit };
  const struct {
    FightDamageType type;
    DamageSourceType source;
    Roll roll;
    std::string asset;
    std::string text;
    float scale;
    Ease ease;
  } cases[] = {
      {Physical, Attack, Hit, "FightDamageCritLabel", "-9", 0.5f, Ease::Linear},
      {Physical, Skill, Crit, "FightDamageCritLabel", "-9#", 0.9f, Ease::InOutCirc},
      {Magic, Skill, Hit, "FightDamageDebuffLabel", "-9", 0.7f, Ease::OutCirc},
      {Magic, Shield, Crit, "FightDamageShieldLabel", "-9", 0.7f, Ease::InOutCirc},
      {Hp, Buff, Hit, "FightDamageRestoreLabel", "+9", 0.5f, Ease::InOutCirc},
      {Mp, Buff, Hit, "FightDamageLabel", "+9", 0.5f, Ease::OutBack},
      {Physical, Shield, MissedCrit, "FightDamageNormalLabel", "Miss", 0.7f, Ease::InOutCirc},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.asset + expected.text);
    FightReportRoleHurt hurt;
    hurt.hurt = 9;
    hurt.damageType = expected.type;
    hurt.source = expected.source;
    // MissedCrit sets isCrit and clears isHit, which makes the two flags compete.
    hurt.isCrit = expected.roll != Hit;
    hurt.isHit = expected.roll != MissedCrit;

    const FightLabel label = HurtLabel(hurt);
    EXPECT_EQ(label.asset, expected.asset);
    EXPECT_EQ(label.text, expected.text);
    EXPECT_FLOAT_EQ(label.scale, expected.scale);
    EXPECT_EQ(label.ease, expected.ease);
    // In these rows a label shakes exactly when it is larger than the plain 0.5.
    EXPECT_EQ(label.shake, expected.scale > 0.5f);
  }
}

}  // namespace
}  // namespace velkor
