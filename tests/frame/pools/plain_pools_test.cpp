#include "frame/pools/better_list.h"
#include "frame/pools/class_obj_pool.h"
#include "frame/pools/mono_singleton.h"
#include "frame/pools/singleton.h"
#include "platform/core/type_builder.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using PlainPoolTest = WorldTest;

struct Ledger : Singleton<Ledger> {
  void Init() override { ++inits; }

  int inits = 0;
};

struct Weather : MonoSingleton<Weather> {
  static void Describe(TypeBuilder<Weather>& type) { type.Base<Component>().Name("Weather"); }

  void Init() override { ++Ledger::instance().inits; }
};

struct Lantern : PooledClassObject {
  void Dispose() override { isDisposed = true; }

  bool isDisposed = false;
};

TEST_F(PlainPoolTest, SingletonIsMadeAnewAfterRelease) {
  Ledger::instance().inits += 5;
  Ledger::Release();
  EXPECT_EQ(Ledger::instance().inits, 1);
}

TEST_F(PlainPoolTest, MonoSingletonMakesItsOwnObject) {
  SceneObject::Create("Boot");
  const Ref<Weather> first = Weather::instance();
  EXPECT_EQ(first->Owner().Path(), "Boot/Weather");

  first->DestroySelf();
  const Ref<Weather> second = Weather::instance();
  SceneObject::Create("Spare")->AddComponent<Weather>();
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(&Weather::instance(), second.Get());
  EXPECT_EQ(Ledger::instance().inits, 1 + 3);
}

TEST_F(PlainPoolTest, ReleasedObjectIsHandedOutOnce) {
  const auto first = ClassObjPool<Lantern>::Get();
  const auto second = ClassObjPool<Lantern>::Get();
  first->Release();
  first->Release();
  EXPECT_EQ(ClassObjPool<Lantern>::Get(), first);
  EXPECT_EQ(first->usingSeq, 3);
  EXPECT_NE(ClassObjPool<Lantern>::Get(), first);

  second->Release();
  ClassObjPoolBase::Dispose();
  EXPECT_TRUE(second->isDisposed);
  EXPECT_FALSE(first->isDisposed);
}

TEST(BetterListTest, ForgivesIndicesOutOfRangeAndSortsStably) {
  BetterList<int> list;
  EXPECT_EQ(list.Pop(), 0);
  list.AddRange(std::vector{31, 12, 7});
  list.Insert(-1, 11);
  list.Insert(1, 25);
  list.RemoveAt(5);
  EXPECT_TRUE(list.Remove(7));
  EXPECT_FALSE(list.Remove(7));
  EXPECT_EQ(list.buffer.size(), 32);

  list.Sort([](int a, int b) { return a / 10 - b / 10; });
  list.Trim();
  EXPECT_THAT(list.buffer, ElementsAre(12, 11, 25, 31));
}

}  // namespace
}  // namespace velkor
