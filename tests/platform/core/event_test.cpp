/*
 * Checks what a Ref reports once its Object is destroyed, and how an Event carries on when a
 * listener changes the list, destroys the event or throws.
 */
#include "platform/core/event.h"

#include "platform/core/error.h"
#include "tests/support/log_capture.h"

namespace velkor {
namespace {

TEST(Ref, GoesEmptyButStaysAKeyOfItsOwn) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = *first;
  first.reset();
  Object reusesTheSlot;

  EXPECT_FALSE(ref);
  EXPECT_NE(ref, Ref<Object>(reusesTheSlot));
  EXPECT_NE(ref, Ref<Object>());
  EXPECT_THAT([&] { ref->Id(); }, Fails("the Object was destroyed"));
}

TEST(Event, CallsASnapshotWhateverItsListenersDo) {
  LogCapture log;
  auto event = std::make_unique<Event<int>>();
  auto owner = std::make_unique<Object>();
  std::string calls;
  ListenerId second = 0;

  // The first listener upsets all that follows. The second still runs with 7, the late one and the
  // one with a dead owner stay silent, and the exception is logged instead of reaching the caller.
  event->Subscribe([&](int) {
    event->Unsubscribe(second);
    event->Subscribe([&](int) { calls += "late "; });
    event.reset();
    owner.reset();
    throw Error("broken");
  });
  second = event->Subscribe([&](int value) { calls += std::to_string(value); });
  event->Subscribe(*owner, [&](int) { calls += "orphan "; });
  (*event)(7);

  EXPECT_EQ(calls, "7");
  EXPECT_EQ(log.Take(LogLevel::Exception, "broken"), 1);
}

}  // namespace
}  // namespace velkor
