/*
 * Steps a test world's clock and compares where tweens have brought their target. Slide is linear,
 * so an expected position is simply the elapsed share of the distance, and Note gathers callbacks
 * in the order they ran. The cases cover how a tween can end (finished, completed early, killed,
 * target destroyed, callback throwing) and how loops, sequences and pauses shift its time.
 */
#include "platform/tween/tweens.h"

#include "platform/canvas/text/text.h"
#include "platform/core/error.h"
#include "platform/tween/tween_player.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using enum Tweens::Axis;

class TweenTest : public WorldTest {
 protected:
  TweenTest() { RegisterTweenTypes(types); }

  // The text is captured by copy and the fixture by pointer, so the callback may outlive the
  // argument but not the test.
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  Tween Slide(float x, float seconds) {
    return Tweens::MoveAxis(body, X, x, seconds).Eased(Ease::Linear);
  }
  void ExpectX(float x) { EXPECT_NEAR(body.Position().x, x, 1e-3); }

  // Must stay above body, which is initialised from it.
  Ref<SceneObject> object = SceneObject::Create("body");
  Transform& body = object->GetTransform();
  std::vector<std::string> notes;
};

TEST(Ease, FollowsTheUsualCurves) {
  // Rows hold the ease, the time and the expected value. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
  // and OutBack may pass 1 on its way. InExpo at 0 has to be a true 0, because the bare formula
  // 2^-10, about 0.001, would miss the tolerance. A time of 7 is held to the end value 1.
  const std::tuple<Ease, float, float> cases[] = {{Ease::Linear, 0.3f, 0.3f},
                                                  {Ease::Hold, 0.9f, 0},
                                                  {Ease::OutQuad, 0.5f, 0.75f},
                                                  {Ease::InSine, 0.5f, 0.2929f},
                                                  {Ease::InOutQuart, 0.25f, 0.0313f},
                                                  {Ease::InOutCirc, 0.75f, 0.9330f},
                                                  {Ease::OutBack, 0.5f, 1.0877f},
                                                  {Ease::OutBounce, 0.2f, 0.3025f},
                                                  {Ease::OutBounce, 0.5f, 0.7656f},
                                                  {Ease::OutBounce, 0.95f, 0.9845f},
                                                  {Ease::InExpo, 0, 0},
                                                  {Ease::OutElastic, 7, 1}};
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4) << static_cast<int>(ease) << " at " << t;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  // The start is read when the delay runs out, so the 10 set at 0.4 s counts. At 1 s the tween is
  // half through, and its default ease gives 10 + 4 * 0.75 = 13.
  const Tween tween = Tweens::Move(body, {14, 0, 0}, 1).Delayed(0.5f).OnComplete(Note("done"));
  StepSeconds(0.4);
  body.SetPosition({10, 0, 0});
  StepSeconds(0.6);
  ExpectX(13);
  StepSeconds(0.5);
  EXPECT_EQ(body.Position().x, 14);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ZeroSecondsCompleteAtTheNextUpdate) {
  // Even a tween of no length waits for an update. The one started inside the callback waits for
  // the following update, so x goes 0, 3, 5 instead of reaching 5 in one step.
  Slide(3, 0).OnComplete([&] { Slide(5, 0); });
  ExpectX(0);
  Step();
  ExpectX(3);
  Step();
  ExpectX(5);
}

TEST_F(TweenTest, KillStaysPutAndCompleteJumps) {
  const Tween killed = Slide(10, 1).OnComplete(Note("x done")).OnKill(Note("x killed"));
  Tweens::MoveAxis(body, Y, 10, 1).OnComplete(Note("y done")).OnKill(Note("y killed"));
  StepSeconds(0.2);
  killed.Kill();
  Tweens::Complete(body);
  // The handle's tween is already dead, so this must neither move x from 2 nor add a note. The
  // empty handle below is likewise a no-op.
  killed.Complete();
  Tween().Kill();
  StepSeconds(1);
  ExpectX(2);
  EXPECT_EQ(body.Position().y, 10);
  // Kill and completion exclude each other: one tween leaves its kill note, the other its
  // completion note.
  EXPECT_THAT(notes, ElementsAre("x killed", "y done"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndSkipsADeadListener) {
  const auto listener = SceneObject::Create("listener");
  // Has no target whose end could stop it, so it runs out normally and the destroyed listener
  // alone suppresses the note.
  Tweens::Wait(nullptr, 0.1f).OnComplete(*listener, Note("heard"));
  const Tween tween = Slide(1, 0.1f).OnComplete(Note("done")).OnKill(Note("killed"));
  Destroy(object);
  Destroy(listener);
  StepSeconds(0.2);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, PauseAllSparesLaterTweensAndUnscaledOnesOutrunAFrozenClock) {
  Slide(10, 1);
  Tweens::PauseAll();
  Time::SetScale(0);
  // Started after PauseAll, so it is not paused, and unscaled, so a scale of 0 does not stop it.
  // It raises the very time scale that holds the scaled tweens.
  Tweens::Value(nullptr, 0.0f, 1.0f, 0.5f, Time::SetScale).Unscaled();
  StepSeconds(0.6);
  EXPECT_EQ(Time::Scale(), 1);
  ExpectX(0);
  Tweens::ResumeAll();
  StepSeconds(0.5);
  ExpectX(5);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  Slide(10, 1).Loops(2, LoopStyle::Yoyo);
  StepSeconds(1.2);
  // At 1.2 s the yoyo is 0.2 s into its way back: 10 - 2 = 8. It ends after two passes, at its
  // start.
  ExpectX(8);
  StepSeconds(1);
  ExpectX(0);
  Slide(10, 1).Loops(Tween::kForever);
  StepSeconds(3.2);
  // 3.2 s is 0.2 s into the fourth pass, which started from 0 again.
  ExpectX(2);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnInEveryLoop) {
  Tweens::Sequence(body,
                   {Slide(10, 1), Tweens::Wait(body, 1), Slide(4, 1).OnComplete(Note("back"))})
      .Loops(2)
      .OnComplete(Note("done"));
  StepSeconds(2.5);
  // One loop lasts 3 s. At 2.5 s the last step is half way from 10 to 4, at 7.
  ExpectX(7);
  StepSeconds(1);
  // Half a second into the second loop, which begins at 0 again; starting from the 4 just reached
  // would give 7.
  ExpectX(5);
  // Completing plays out the rest of the loop, so x ends at 4 and "back" is noted again before
  // "done".
  Tweens::Complete(body);
  ExpectX(4);
  EXPECT_THAT(notes, ElementsAre("back", "back", "done"));
}

TEST_F(TweenTest, RotatesTheShortWayOrAllTheWay) {
  Tweens::Rotate(body, {0, 0, 270}, 1).Eased(Ease::Linear);
  StepSeconds(0.5);
  // From 0 to 270 the short way is -90, so half of it is -45, or 315.
  EXPECT_NEAR(body.EulerAngles().z, 315, 0.01);
  Tweens::Kill(body);
  // Spin takes its target literally: from the 315 left by the kill to 675 is a full turn, and half
  // way is 495, or 135.
  Tweens::Spin(body, {0, 0, 675}, 1).Eased(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(body.EulerAngles().z, 135, 0.01);
}

TEST_F(TweenTest, AShakeKeepsWithinItsStrengthAndEndsWhereItBegan) {
  const Vector3 home{1, 2, 3};
  body.SetPosition(home);
  const Tween shake = Tweens::ShakePosition(body, {0.5f, 0.5f, 0}, 20, 0.5f);
  float furthest = 0;
  while (shake.IsActive()) {
    Step();
    furthest = std::max(furthest, Distance(body.Position(), home));
    ASSERT_EQ(body.Position().z, home.z);
  }
  // The upper bound holds for the whole offset, not for x and y separately, which could reach 0.71
  // together. The lower one shows that the body moved at all.
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.1f), testing::Le(0.5f)));
  EXPECT_EQ(body.Position(), home);
}

TEST_F(TweenTest, AFailingStepEndsOnlyItsOwnTween) {
  Tweens::Value(nullptr, 0, 9, 1, [](int) { throw Error("no good"); });
  Slide(10, 1);
  StepSeconds(1);
  // A single record over a second of steps means the tween was dropped at its first throw.
  EXPECT_EQ(log.Take(LogLevel::Exception, "no good"), 1);
  ExpectX(10);
}

TEST_F(TweenTest, TypesWholeCharactersInsideClosedMarkup) {
  const auto label = SceneObject::CreateRect("label")->AddComponent<Text>();
  Tweens::Type(*label, "a<b>海盗</b>c", 1).Eased(Ease::Linear);
  StepSeconds(0.5);
  // Tags do not count as characters: half of the four is two, and the open tag is closed after
  // them. Cutting by bytes would split 海, which takes three in UTF-8.
  EXPECT_EQ(label->GetText(), "a<b>海</b>");
  StepSeconds(0.5);
  EXPECT_EQ(label->GetText(), "a<b>海盗</b>c");
}

TEST_F(TweenTest, APlayerRestartsFromWhatItFirstFound) {
  const auto pulse = Spawn(R"({"TweenPlayer": {"to": [3, 3, 1], "ease": "Linear"}})");
  StepSeconds(0.5);
  EXPECT_NEAR(pulse->GetTransform().LocalScale().x, 2, 1e-3);
  pulse->GetComponent<TweenPlayer>()->Restart();
  // Restart goes back at once to the scale of 1 found at first, not to the 2 reached so far.
  EXPECT_EQ(pulse->GetTransform().LocalScale(), kOne);
  StepSeconds(1);
  EXPECT_EQ(pulse->GetTransform().LocalScale(), Vector3(3, 3, 1));
}

}  // namespace
}  // namespace velkor
