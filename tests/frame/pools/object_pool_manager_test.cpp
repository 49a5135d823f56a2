#include "frame/pools/object_pool_manager.h"

#include "frame/load/load_tools.h"
#include "tests/support/frame_fixture.h"

namespace velkor {
namespace {

using Effect = std::shared_ptr<EffectPoolObj>;

class ObjectPoolTest : public FrameTest {
 protected:
  ObjectPoolTest() { Install("fx", {{"Spark.json", "{}"}, {"Smoke.json", "{}"}}); }

  Effect Take() { return pools.GetPoolObj<EffectPoolObj>("Fx", "Spark"); }
  void Request(std::function<void(Effect)> callback, const std::string& name = "Smoke") {
    pools.LoadObjectAsync<EffectPoolObj>("Fx", name, std::move(callback));
  }

  ObjectPoolManager& pools = ObjectPoolManager::instance();
};

TEST_F(ObjectPoolTest, ReusesTheOldestIdleItemThatStillExists) {
  const Effect lost = Take(), older = Take(), newer = Take();
  for (const Effect& item : {lost, older, older, newer}) {
    item->ReturnToPool();
  }
  EXPECT_EQ(older->itemObj->Path(), "Pools/Spark");
  EXPECT_FALSE(older->itemObj->IsActive());
  Destroy(lost->itemObj);
  Step();

  EXPECT_EQ(Take(), older);
  EXPECT_EQ(Take(), newer);
  EXPECT_TRUE(older->itemObj->IsActiveInScene());
}

TEST_F(ObjectPoolTest, IdleItemsGoAfterTenSeconds) {
  const Effect reused = Take(), idle = Take();
  reused->ReturnToPool();
  idle->ReturnToPool();
  StepSeconds(9.9);
  EXPECT_TRUE(idle->itemObj);
  Take();
  StepSeconds(0.2);
  EXPECT_TRUE(reused->itemObj);
  EXPECT_FALSE(idle->itemObj);
  EXPECT_EQ(idle->curState, PoolItemState::Deleted);
}

TEST_F(ObjectPoolTest, DamageLabelStaysWhereItIs) {
  const auto label = pools.GetPoolObj<DamagePoolObj>("Fx", "Spark");
  label->itemObj->GetTransform().SetParent(SceneObject::Create("Hud")->GetTransform());
  label->ReturnToPool();
  EXPECT_EQ(label->itemObj->Path(), "Hud/Spark");
  EXPECT_THAT([&] { Take(); }, Fails("another kind"));
}

TEST_F(ObjectPoolTest, ServesOneCallbackAFrameEvenIfOneFailsOrClearsThePools) {
  std::vector<int> frames;
  const auto note = [&](Effect) { frames.push_back(Time::FrameCount()); };
  Request(note);
  Request([](Effect) { throw Error("misfire"); });
  Request(note);
  Request([&](Effect) { pools.ClearPool(); });
  Request(note);
  Step(20);
  ASSERT_EQ(frames.size(), 2);
  EXPECT_EQ(frames[1] - frames[0], 2);
  EXPECT_EQ(log.Take(LogLevel::Exception, "misfire"), 1);
}

TEST_F(ObjectPoolTest, AnItemWhosePoolHasGoneStaysAsItIs) {
  const Effect item = Take();
  pools.ClearPool();
  item->ReturnToPool();
  EXPECT_EQ(log.Take(LogLevel::Error, "返回对象池失败！！！！！Fx/Spark"), 1);
  EXPECT_TRUE(item->itemObj->IsActive());
  EXPECT_NE(Take(), item);
}

TEST_F(ObjectPoolTest, SurvivesAClearedLoadQueueAndAMissingTemplate) {
  int served = 0;
  Request([&](Effect) { ++served; });
  LoadTools::ClearLoadQueue();
  Request([&](Effect) { ADD_FAILURE(); }, "Lightning");
  Step(20);
  EXPECT_EQ(served, 1);
  EXPECT_EQ(log.Take(LogLevel::Error, "Fx / Lightning"), 1);
}

}  // namespace
}  // namespace velkor
