#include "net/socket_helper.h"
#include "platform/core/text.h"
#include "sea/map/room/battle_map_ship_pvp_move.h"
#include "sea/map/room/player_pvp_ship.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

class RoomTest : public SeaTest {
 protected:
  RoomTest() {
    SceneObject::Create("Connection")->AddComponent<SocketHelper>();
    map->InitPvp(0, "me");
    own = AddShip("me", 1);
    foe = AddShip("foe", 2);
    Step();
  }

  Ref<PlayerPvpShip> AddShip(const std::string& id, int camp) {
    const auto ship = Spawn(R"({
      "BattleMapShipPvpMove": {"stepMaxTime": 0.5},
      "PlayerPvpShip": {"rootShip": ".", "shipMove": ".", "objDrag": "Part", "objTip": "Part",
                        "objCompass": "Part"},
      "children": [{"name": "Part"}]
    })")
                          ->GetComponent<PlayerPvpShip>();
    ship->isPlayer = id == "me";
    ship->InitShip(id, camp, kModel, 1);
    return ship;
  }

  static void Receive(const std::string& message) {
    SocketHelper::instance->reciveEvent(Split(message, '|'));
  }

  Ref<PlayerPvpShip> own;
  Ref<PlayerPvpShip> foe;
};

TEST_F(RoomTest, OnlyTheAddressedShipMovesAndNoLegTakesTooLong) {
  Receive("32|foe|3|0");
  Receive("32|foe|3|0.2");
  StepSeconds(0.6);
  EXPECT_NEAR(Distance(foe->GetTransform().Position(), Vector3(3, 0.1f, 0)), 0, 0.001f);
  EXPECT_EQ(own->GetTransform().Position(), Vector3());

  Receive("24");
  StepSeconds(1);
  EXPECT_NEAR(foe->GetTransform().Position().y, 0.1f, 0.001f);
}

TEST_F(RoomTest, MalformedMessagesChangeNothing) {
  for (const char* message :
       {"", "32", "32|foe", "32|foe|1", "32|foe|1|y", "32|foe|NaN|0", "25|foe|3e38|0",
        "26|foe|three", "37|foe|Infinity", "33|foe", "38|foe"}) {
    Receive(message);
  }
  Step(2);
  EXPECT_EQ(foe->GetTransform().Position(), Vector3());
  EXPECT_EQ(foe->shipMove->speed(), 1);
  EXPECT_EQ(foe->state, 0);
}

TEST_F(RoomTest, AFoeHidesSinksAndComesBack) {
  for (const char* message : {"33|me|1", "33|foe|1", "37|foe|70", "32|foe|5|5", "26|foe|3"})
    Receive(message);
  Step();
  EXPECT_EQ(own->Owner().Layer(), 0);
  EXPECT_EQ(foe->Owner().Layer(), PlayerPvpShip::kHiddenLayer);
  EXPECT_FLOAT_EQ(foe->shipMove->speed(), 0.7f);
  EXPECT_EQ(foe->GetTransform().Position(), Vector3(3000, 3000, 3000));

  Receive("25|foe|3|4");
  Step();
  EXPECT_EQ(foe->Owner().Layer(), 0);
  EXPECT_EQ(foe->GetTransform().Position(), Vector3(3, 4, 0));
}

TEST_F(RoomTest, JoiningNeedsTheOwnShipToBeListed) {
  EXPECT_THROW(map->PvpInitComplete({}), Error);
  EXPECT_EQ(SocketHelper::instance->sendSum, 0);
}

}  // namespace

}  // namespace velkor
