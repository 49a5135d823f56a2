/*
 * Runs frames on probes that write their hooks into a journal, and compares the text with the
 * expected order. Probe::Take hands over the journal and empties it, so a call whose result is
 * dropped clears away the notes of the preparation. Hooks given to a probe through inHook act in
 * the middle of a frame, to throw, to count or to change the scene.
 */
#include "tests/platform/scene/probe.h"

#include <limits>

#include "platform/core/error.h"

namespace velkor {
namespace {

using Lifecycle = SceneTest;
using testing::HasSubstr;
using testing::Not;

/// Writes the points of the frame at which services work into the journal.
struct PhaseJournal : FrameService {
  void OnPhase(Phase phase) override {
    static constexpr const char* kNames[] = {"input",  "contacts", "tweens", "animation",
                                             "layout", "draw",     "end"};
    // The phase's number is the index, so the names must stand in the order of the enum.
    World::Get<Probe::Journal>().text += std::string(kNames[static_cast<int>(phase)]) + ' ';
  }
};

// Takes its arguments by value because the routine outlives the call that starts it: they are kept
// with it across the wait, where a reference could dangle.
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string what) {
  co_await wait;
  probe->Note(what);
}

TEST_F(Lifecycle, AFrameRunsItsPartsInTheirOrder) {
  World::Get<PhaseJournal>();
  const auto a = AddProbe("a");
  a->StartRoutine(NoteAfter(a, EndOfFrame(), "atEnd"));
  a->StartRoutine(NoteAfter(a, NextFrame(), "resumed"));
  a->StartRoutine(NoteAfter(a, FixedStep(), "afterStep"));
  a->CallLater("Ping", 0);
  // Marked before the frame begins, the object still goes through all of it, and its destruction
  // comes after the routines that wait for the end of the frame.
  Destroy(a->Owner());
  Probe::Take();

  Step();
  EXPECT_EQ(Probe::Take(),
            "input a.start a.fixed contacts a.afterStep a.frame tweens a.ping a.resumed animation "
            "a.late layout draw a.atEnd a.disable a.destroy end ");
}

TEST_F(Lifecycle, HooksRunInTheOrderOfCreation) {
  const auto a = AddProbe("a");
  a->SetEnabled(false);
  const auto b = AddProbe("b");
  EXPECT_EQ(Probe::Take(), "a.wake a.enable a.disable b.wake b.enable ");
  Step();
  EXPECT_EQ(Probe::Take(), "b.start b.fixed b.frame b.late ");

  // Enabled long after b, a still runs before it, since creation sets the order. It starts now
  // because it was off when the earlier frame began.
  a->SetEnabled(true);
  Destroy(b->Owner());
  Step();
  EXPECT_EQ(Probe::Take(),
            "a.enable a.start a.fixed b.fixed a.frame b.frame a.late b.late b.disable b.destroy ");
  EXPECT_FALSE(b);
}

TEST_F(Lifecycle, AnInactiveObjectWakesAtItsFirstActivationAndStartsOnce) {
  const auto parent = SceneObject::Create("parent");
  parent->SetActive(false);
  AddProbe("a", parent->GetTransform());
  Step();
  EXPECT_EQ(Probe::Take(), "");

  parent->SetActive(true);
  EXPECT_EQ(Probe::Take(), "a.wake a.enable ");
  Step();
  Probe::Take();
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  EXPECT_EQ(Probe::Take(), "a.disable a.enable a.fixed a.frame a.late ");
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnHook) {
  AddProbe("a")->inHook = [](const std::string& hook) {
    // Using an empty Ref throws. The journal must still show b's frame hook and a's own late hook
    // after it.
    if (hook == "frame") Ref<Transform>()->Position();
  };
  AddProbe("b");
  Step();
  EXPECT_THAT(Probe::Take(), HasSubstr("a.frame b.frame a.late b.late"));
  EXPECT_EQ(log.Take(LogLevel::Exception, "the Transform is missing"), 1);
}

TEST_F(Lifecycle, TheTimeScaleChangesTheNumberOfFixedSteps) {
  int steps = 0;
  AddProbe("a")->inHook = [&](const std::string& hook) {
    if (hook != "fixed") return;
    ++steps;
    EXPECT_EQ(Time::Delta(), Time::kFixedStep);
  };
  // Ten frames of one fixed step apiece become 10 * 5 = 50 steps, none, or 10 * 0.5 = 5. The scale
  // changes how many there are, while the length seen inside a step stays the same.
  for (const auto& [scale, expected] : {std::pair{5.0f, 50}, {0.0f, 0}, {0.5f, 5}}) {
    steps = 0;
    Time::SetScale(scale);
    Step(10);
    EXPECT_EQ(steps, expected);
  }
  // The hook refers to the local variable steps, which ends with this function while the probe
  // lives on.
  SceneObject::FindFirst<Probe>()->inHook = nullptr;
}

TEST_F(Lifecycle, ATimeScaleOutsideZeroToFiveIsRefusedAndKeepsTheOldOne) {
  Time::SetScale(2);
  // NaN compares false with both limits, so a check that merely looks for values below 0 or above
  // 5 would let it in.
  for (const float bad : {-0.5f, 5.5f, 100.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(Time::SetScale(bad), Error) << bad;
    EXPECT_EQ(Time::Scale(), 2.0f);
  }
  Time::SetScale(1);
}

TEST_F(Lifecycle, DestructionCopesWithHooksThatChangeTheTree) {
  const auto parent = AddProbe("parent");
  const auto rescued = AddProbe("rescued", parent->GetTransform());
  const auto bystander = AddProbe("bystander");
  Ref<Probe> born;
  // Runs while the parent is being destroyed. A child moved out in time survives, one born under
  // the dying parent goes with it, and destroying the parent again changes nothing.
  // Destroy(bystander) is given the component, so its object stays.
  parent->inHook = [&](const std::string& hook) {
    if (hook != "destroy") return;
    rescued->GetTransform().SetParent(nullptr);
    born = AddProbe("born", parent->GetTransform());
    Destroy(bystander);
    Destroy(parent->Owner());
  };
  Destroy(parent->Owner());
  Step();

  EXPECT_THAT(Probe::Take(),
              testing::AllOf(HasSubstr("born.destroy"), Not(HasSubstr("rescued.d"))));
  EXPECT_TRUE(rescued && SceneObject::Find("bystander"));
  EXPECT_FALSE(parent || born || bystander);
  Step();
}

TEST_F(Lifecycle, ACopyRemapsInnerReferencesAndDropsWorkingState) {
  const auto outside = SceneObject::Create("outside");
  const auto source = AddProbe("source");
  const auto child = SceneObject::Create("child", source->GetTransform());
  source->links = {child->GetTransform(), outside->GetTransform(), nullptr};
  source->working = 7;

  // The link to the child becomes a link to the copy's own child, while the link outside and the
  // empty one stay as they are.
  const auto copy = Instantiate(source->Owner())->GetComponent<Probe>();
  EXPECT_THAT(copy->links, testing::ElementsAre(copy->GetTransform().GetChild(0), source->links[1],
                                                Ref<Transform>()));
  EXPECT_EQ(copy->working, 0);
}

TEST_F(Lifecycle, CallsByNameReachInactiveObjectsUntilCancelled) {
  const auto probe = AddProbe("a");
  probe->Owner().SetActive(false);
  probe->CallLater("Ping", 0.1f);
  Probe::Take();
  // Four steps of 0.02 seconds stop short of 0.1, and the fifth reaches it.
  Step(4);
  EXPECT_EQ(Probe::Take(), "");
  Step();
  EXPECT_EQ(Probe::Take(), "a.ping ");

  // Due at 0 and again at 0.04, so two steps bring two calls. Cancelling stops the rest.
  probe->CallRepeatedly("Ping", 0, 0.04f);
  Step(2);
  probe->CancelCalls("Ping");
  Step(5);
  EXPECT_EQ(Probe::Take(), "a.ping a.ping ");
  // An unknown name fails at the call itself and not a second later when it would be due.
  EXPECT_THAT([&] { probe->CallLater("Pong", 1); }, Fails("Probe describes no method Pong"));
}

}  // namespace
}  // namespace velkor
