/*
 * Pins down text lookup, velocity damping and timed destruction by their results. SpringDampen
 * changes the velocity passed to it as well as returning the distance, so call sequences that are
 * compared each get their own vector.
 */
#include "frame/utils/lifetime_components.h"
#include "frame/utils/localization.h"
#include "frame/utils/tools.h"
#include "platform/assets/settings.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using UtilitiesTest = WorldTest;

TEST_F(UtilitiesTest, LanguageTextHasEntriesAndContinuationLines) {
  Localization::Set("cn", "old=1");
  // The second Set replaces the first one's entries, so "old" is a miss and Get returns the key
  // itself. The heading line has no = and no entry before it to continue, so it is a miss too.
  Localization::Set("en", "heading\na=1\r\nb=2\n  more  \nc=\n=abc\nsum={1}={0}\n===\n");

  const std::pair<const char*, const char*> cases[] = {
      {"a", "1"},  {"b", "2\n  more"},     {"c", ""},
      {"abc", ""}, {"heading", "heading"}, {"old", "old"},
  };
  for (const auto& [key, text] : cases) {
    EXPECT_EQ(Localization::Get(key), text);
  }
  EXPECT_EQ(Localization::Format("sum", {"4", "2+2"}), "2+2=4");
  EXPECT_EQ(Settings::GetText("language"), "en");
}

TEST(ToolsTest, GlideDoesNotDependOnTheFrameRate) {
  Vector2 slow{100, 0}, fast = slow;
  const float once = Tools::SpringDampen(slow, 9, 0.1f).x;
  float inSteps = 0;
  for (int frame = 0; frame < 10; ++frame) {
    inSteps += Tools::SpringDampen(fast, 9, 0.01f).x;
  }
  EXPECT_NEAR(once, 394.9f, 0.1f);
  EXPECT_NEAR(inSteps, once, 0.01f);
  // The speed keeps 0.991 of itself per millisecond: 100 * 0.991^100 = 40.49.
  EXPECT_NEAR(slow.x, 40.49f, 0.01f);
}

TEST(ToolsTest, AnEmptyFrameGlidesNowhereAndALongOneAsASecond) {
  Vector2 still{100, 0}, long1{100, 0}, long5{100, 0};
  EXPECT_EQ(Tools::SpringDampen(still, 9, 0), Vector3());
  EXPECT_EQ(still, (Vector2{100, 0}));
  EXPECT_EQ(Tools::SpringDampen(long5, 9, 5), Tools::SpringDampen(long1, 9, 1));
  EXPECT_EQ(long5, long1);
  EXPECT_NEAR(long1.x, 100 * std::pow(0.991f, 1000.0f), 1e-3f);

  const Vector3 pos{1, 2, 3};
  EXPECT_EQ(Tools::CalculatePosOffest(pos, pos, 4), pos);
  // Four units from y = 2 towards y = 12 end at 6.
  EXPECT_EQ(Tools::CalculatePosOffest(pos, {1, 12, 3}, 4), (Vector3{1, 6, 3}));
}

TEST_F(UtilitiesTest, DelayedDestructionIsReported) {
  const auto flare = SceneObject::Create("Flare");
  int calls = 0;
  flare->AddComponent<DelayDestroyComponent>()->time = 1;
  flare->AddComponent<DestroyCallbackComponent>()->SetCall([&] { ++calls; });
  // 0.9 s falls short of the 1 s delay; the next step brings it to 1.1 s.
  StepSeconds(0.9);
  EXPECT_TRUE(flare);
  StepSeconds(0.2);
  EXPECT_FALSE(flare);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velkor
