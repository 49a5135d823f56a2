/*
 * Checks telegrams, the state machine and the ids made for collision models. A telegram goes from
 * the dispatcher to the entity registered under the receiver's id and ends in its HandleMessage,
 * so the listener gets an id and is registered before anything is posted. The helper classes write
 * down what reaches them, which shows order and repetition in one string.
 */
#include "platform/core/type_builder.h"
#include "sea/entities/ai/entity_manager.h"
#include "sea/entities/ai/message_dispatcher.h"
#include "sea/entities/ai/state_machine.h"
#include "sea/entities/places/is_land.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

class Listener : public BaseGameEntity {
 public:
  static void Describe(TypeBuilder<Listener>& type) { type.Base<BaseGameEntity>(); }

  bool HandleMessage(const Telegram& telegram) override {
    heard += telegram.Sender;
    return true;
  }

  std::string heard;
};

using TelegramTest = WorldTest;

TEST_F(TelegramTest, ArrivesWhenDueOnceAndOnlyAtAKnownReceiver) {
  const Ref<Listener> listener = SceneObject::Create("Post")->AddComponent<Listener>();
  listener->Owner().AddComponent<MessageManager>();
  listener->SetID("me");
  EntityManager::Instance().RegisterEntity(*listener);

  MessageDispatcher& post = MessageDispatcher::Instance();
  post.DispatchMessage(0.1f, "a", "me", message_type::msg_Pause);
  // Differs from the telegram before it only in a delay 0.2 seconds longer, and is never heard.
  post.DispatchMessage(0.3f, "a", "me", message_type::msg_Pause);
  post.DispatchMessage(0.1f, "x", "nobody", message_type::msg_Pause);
  post.DispatchMessage(0, "x", "nobody", message_type::msg_Pause);
  post.DispatchMessage(0.1f, "b", "me", message_type::msg_Pause);
  post.DispatchMessage(0, "c", "me", message_type::msg_Pause);
  // Four frames of 0.02 seconds fall short of the 0.1 that a and b wait; two more pass it, and
  // both arrive in the order they were posted.
  Step(4);
  EXPECT_EQ(listener->heard, "c");
  Step(2);
  EXPECT_EQ(listener->heard, "cab");
  StepSeconds(1);
  EXPECT_EQ(listener->heard, "cab");

  // An id in use is refused even to its own holder.
  listener->SetID("me");
  EXPECT_EQ(log.Take(LogLevel::Error, "id cuo wu "), 1);
}

// Notes + on entering, - on leaving and the bare name on running, so "-a+b" is a change from a to
// b.
struct Noting : State<std::string> {
  explicit Noting(char name) : name(name) {}

  void Enter(std::string& notes) override { notes += {'+', name}; }
  void Execute(std::string& notes) override { notes += name; }
  void Exit(std::string& notes) override { notes += {'-', name}; }

  char name;
};

TEST_F(TelegramTest, AStateMachineLeavesEntersAndReverts) {
  std::string notes;
  Noting global('g'), first('a'), second('b');
  StateMachine<std::string> machine(&notes);
  machine.SetGlobalStateState(global);
  machine.SetCurrentState(first);
  // No previous state exists yet, so this logs an error and adds no note.
  machine.RevertToPreviousState();
  EXPECT_EQ(log.Take(LogLevel::Error, "bu cun zai de zhuang tai"), 1);

  machine.ChangeState(&second);
  machine.SMUpdate();
  machine.RevertToPreviousState();
  machine.ChangeState(&first);
  // An update runs the global state before the current one, hence "gb". Changing to the state
  // already current still leaves and enters it, hence the final "-a+a".
  EXPECT_EQ(notes, "+g+a-a+bgb-b+a-a+a");
  EXPECT_EQ(first.GetStageName(), "Noting");
}

TEST_F(TelegramTest, AnIdIsTheProductOfItsBytesLessTheClock) {
  const auto same = [](uint8_t byte) {
    Guid guid;
    guid.fill(byte);
    return guid;
  };
  Guid first = same(0);
  first[0] = 1;
  // The result wraps at 64 bits. Sixteen bytes of 1 give 2 to the 16th, 0x10000, and less 0xff
  // that is 0xff01; sixteen bytes of 3 give 2 to the 32nd.
  const struct {
    Guid guid;
    int64_t ticks;
    const char* id;
  } cases[] = {
      {same(0), 0, "1"},
      {first, 0, "2"},                        // Each byte counts one more than it is.
      {same(1), 0xff, "ff01"},                // Without leading zeros.
      {same(0), 2, "ffffffffffffffff"},       // Below zero: all 16 digits.
      {same(255), 0x10, "fffffffffffffff0"},  // 2 to the 128th keeps nothing of its low bits.
      {same(3), int64_t{1} << 40, "ffffff0100000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CollisionModel::GetOID(c.guid, c.ticks), c.id) << c.ticks;
  }

  const Ref<IsLand> unnamed = SceneObject::Create("Unnamed")->AddComponent<IsLand>();
  const Ref<IsLand> named = SceneObject::Create("Named")->AddComponent<IsLand>();
  // Set before the first frame, this id is kept, while the other island has been given one by the
  // end of that frame.
  named->soleID = "rock";
  Step();
  EXPECT_THAT(unnamed->soleID, testing::MatchesRegex("[1-9a-f][0-9a-f]{0,15}"));
  EXPECT_EQ(named->soleID, "rock");
}

}  // namespace
}  // namespace velkor
