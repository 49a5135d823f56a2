/*
 * Plays a state machine on the fixture's figure and checks it by the arm's angle, the current
 * states and a list of notes. Hooks and timed events both end in Witness::Note on the same object,
 * so one list shows the order between them. The controller is JSON that names the hook type and
 * the method to call, which ties its text to what the Describe functions register.
 */
#include "platform/animation/animator/animator.h"

#include <algorithm>

#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "tests/platform/animation/animation_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class Witness : public Component {
 public:
  static void Describe(TypeBuilder<Witness>& type) {
    type.Base<Component>().Method<&Witness::Note>("Note", Named);
  }

  // The text is noted before the controller is dropped, so "quit" is in the list even though it
  // takes the controller away while the animator is running its events.
  void Note(const std::string& text) {
    notes.push_back(text);
    if (text == "quit") GetComponent<Animator>()->SetController(nullptr);
  }

  std::vector<std::string> notes;
};

class NotingHook : public AnimatorHook {
 public:
  static void Describe(TypeBuilder<NotingHook>& type) { type.Base<AnimatorHook>(); }

  void OnEnter(Animator& animator) override { animator.GetComponent<Witness>()->Note("enter"); }
  void OnExit(Animator& animator) override { animator.GetComponent<Witness>()->Note("exit"); }
};

class AnimatorTest : public AnimationTest {
 protected:
  AnimatorTest() {
    // The hook type must be known before the load, because the controller names it.
    types.Add<NotingHook>();
    animator->SetController(AddBundle("moves", {{"man.controller", R"({
      "parameters": {"move": false, "side": 0},
      "states": {
        "idle": {"animation": "idle", "loop": true,
                 "transitions": [{"to": "walk", "when": {"move": true, "side": -1}}]},
        "walk": {"animation": "hop", "loop": true,
                 "events": [{"time": 0, "call": "Note", "argument": "step"}]},
        "attack": {"animation": "wave", "hooks": [{"type": "NotingHook"}],
                   "events": [{"time": 0.5, "call": "Note", "argument": "hit"}],
                   "transitions": [{"to": "idle", "atEnd": true}]},
        "leave": {"events": [{"time": 0, "call": "Note", "argument": "quit"},
                             {"time": 0, "call": "Note", "argument": "too late"}]}},
      "layers": [{"states": {"afloat": {}, "sink": {"curves": [
        {"field": "localPosition", "keys": [[0, [0, 0, 0]], [2, [0, -4, 0]]]},
        {"target": ".:SkeletonAnimation", "field": "color", "keys": [[0, "#fff"], [1, "#fff0"]]},
        {"target": "Mast", "field": "localScale", "keys": [[0, [1, 1, 1]]]}]}}}]})"}})
                                ->Load<AnimatorController>("man.controller"));
  }

  // Members are initialised in this order and before the constructor's body: the other two are
  // added to the object of `man`.
  Ref<SkeletonAnimation> man = SpawnMan();
  Ref<Witness> witness = man->Owner().AddComponent<Witness>();
  Ref<Animator> animator = man->Owner().AddComponent<Animator>();
};

TEST_F(AnimatorTest, AStateDrivesTheSkeletonThroughItsHooksAndEventsToItsEnd) {
  EXPECT_EQ(animator->LengthOf("attack"), 1);
  animator->speed = 2;
  // From 0.2, a step of 0.1 at double speed reaches 0.4, which is 36 of the 90 degrees. The next
  // 0.4 carry it past the end at 1, where `atEnd` leads to "idle".
  animator->Play("attack", 0, 0.2f);
  animator->Play("no such state");
  StepSeconds(0.1);
  EXPECT_NEAR(ArmAngle(*man), 36, 0.01);
  StepSeconds(0.4);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(man->CurrentAnimation(0), "idle");
  EXPECT_THAT(witness->notes, ElementsAre("enter", "hit", "exit"));
}

TEST_F(AnimatorTest, ATransitionNeedsAllItsParametersAndALoopRepeatsItsEvents) {
  animator->SetBool("move", true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetInt("side", -1);
  // "walk" lasts 0.4 like its animation, so its event at time 0 is due at 0, 0.4 and 0.8 within
  // this second.
  StepSeconds(1);
  EXPECT_THAT(witness->notes, ElementsAre("step", "step", "step"));

  // Switching the object off and on returns the animator to its first state and the parameters to
  // their defaults.
  man->Owner().SetActive(false);
  man->Owner().SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_FALSE(animator->GetBool("move"));
}

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsAOneShotButLetsALoopRunOn) {
  animator->Play("attack");
  StepSeconds(0.5);
  EXPECT_NEAR(ArmAngle(*man), 45, 0.01);
  animator->Play("attack");
  Step();
  EXPECT_LT(ArmAngle(*man), 5);

  animator->Play("walk");
  StepSeconds(0.2);
  // At the second count 0.3 of the 0.4 in a round have passed, so one more step could only come
  // from a restart.
  const size_t steps = std::ranges::count(witness->notes, std::string("step"));
  animator->Play("walk");
  StepSeconds(0.1);
  EXPECT_EQ(std::ranges::count(witness->notes, std::string("step")), steps);
}

TEST_F(AnimatorTest, CurvesOfALayerDriveFieldsAndSkipAMissingTarget) {
  animator->Play("sink");
  // A quarter of the 2 seconds to -4 gives -1, and half of the fade gives an alpha of 0.5. The
  // missing "Mast" stops neither curve and is reported once for all the updates.
  StepSeconds(0.5);
  EXPECT_EQ(animator->CurrentState(0), "idle");
  EXPECT_EQ(animator->CurrentLength(1), 2);
  EXPECT_EQ(man->GetTransform().LocalPosition(), Vector3(0, -1, 0));
  EXPECT_NEAR(man->color.a, 0.5, 1e-4);
  EXPECT_EQ(log.Take(LogLevel::Error, "Mast"), 1);
}

TEST_F(AnimatorTest, AnEventMayTakeTheControllerAwayAndThenNothingHappens) {
  animator->Play("leave");
  // Both events are due at time 0, so the second one is still waiting when the first removes the
  // controller.
  Step();
  animator->Play("attack");
  animator->SetInt("side", 3);
  Step();
  EXPECT_THAT(witness->notes, ElementsAre("quit"));
  EXPECT_EQ(animator->CurrentState(), "");
  EXPECT_EQ(animator->GetInt("side"), 0);
}

}  // namespace
}  // namespace velkor
