/*
 * Checks a multiplayer room: how ships, pickups and supplies react to messages, and what the own
 * ship's route reports back. Messages are fields joined by a bar, with a numeric code first and
 * then mostly a ship's id; Receive splits one and raises the same event that the socket helper
 * offers its listeners. The map looks the ship up and passes the order on. Drawing a route merely
 * counts up sendSum, and a ship changes place when a message says so.
 */
#include "net/socket_helper.h"
#include "platform/assets/scenes.h"
#include "platform/core/text.h"
#include "sea/entities/flotage/flotage.h"
#include "sea/entities/sea_content.h"
#include "sea/map/room/battle_map_ship_pvp_drag.h"
#include "sea/map/room/battle_map_ship_pvp_move.h"
#include "sea/map/room/player_pvp_ship.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

constexpr char kPlayerShip[] = R"({
  "BattleMapShipPvpMove": {"stepMaxTime": 0.5},
  "PlayerPvpShip": {"rootShip": ".", "shipMove": ".", "objDrag": "Drag", "objTip": "Part",
                    "objCompass": "Part"},
  "children": [{"name": "Drag"}, {"name": "Part"}]
})";
constexpr char kNpcShip[] = R"({
  "BattleMapShipPvpMove": {}, "SpriteRenderer": {},
  "NpcPvpShip": {"rootShip": ".", "shipMove": ".", "spriteCamp": "."}
})";
constexpr char kPickup[] = R"({
  "CircleCollider": {}, "PvpFlotage": {},
  "PvpFlotageDestroyCreateEffect": {"path": "BattleMap", "prefabName": "puff"}
})";

class RoomTest : public SeaTest {
 protected:
  // The socket helper has to exist before any message can be raised, and InitPvp names the own
  // ship before the players are added.
  RoomTest() {
    Install("BattleMap", {{"PlayerPvpShip.json", kPlayerShip},
                          {"NpcPvpShip.json", kNpcShip},
                          {"customLine.json", R"({"BattleMapShipDragLine": {}})"},
                          {"puff.json", "{}"}});
    SceneObject::Create("Connection")->AddComponent<SocketHelper>();
    map->InitPvp(0, "me");
    own = map->AddPvpPlayer("me", 1, kModel, 0, 0, "", 100)->GetComponent<PlayerPvpShip>();
    foe = map->AddPvpPlayer("foe", 2, kModel, 0, 0, "", 100)->GetComponent<PlayerPvpShip>();
    Step();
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
  // Three units at speed 1 would take 3 seconds, but the first leg is cut to 0.5. The remaining
  // 0.1 seconds carry the ship 0.1 along the second leg.
  EXPECT_NEAR(Distance(foe->GetTransform().Position(), Vector3(3, 0.1f, 0)), 0, 0.001f);
  EXPECT_EQ(own->GetTransform().Position(), Vector3());

  // Message 24 carries no id and halts the ship halfway, short of the 0.2 it was heading for.
  Receive("24");
  StepSeconds(1);
  EXPECT_NEAR(foe->GetTransform().Position().y, 0.1f, 0.001f);
}

TEST_F(RoomTest, MalformedMessagesChangeNothing) {
  // These cover missing fields, words in place of numbers, and values that are not finite or far
  // too large; each must be dropped without throwing.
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
  // Code 33 hides, 37 sets the speed in percent, 32 adds a leg and 26 sets the state. Hiding has
  // no effect on the own ship.
  for (const char* message : {"33|me|1", "33|foe|1", "37|foe|70", "32|foe|5|5", "26|foe|3"}) {
    Receive(message);
  }
  Step();
  EXPECT_EQ(own->Owner().Layer(), 0);
  EXPECT_EQ(foe->Owner().Layer(), PlayerPvpShip::kHiddenLayer);
  EXPECT_FLOAT_EQ(foe->shipMove->speed(), 0.7f);
  // A sunken ship is parked far away instead of being destroyed, so that a later message can bring
  // it back.
  EXPECT_EQ(foe->GetTransform().Position(), Vector3(3000, 3000, 3000));

  Receive("25|foe|3|4");
  Step();
  EXPECT_EQ(foe->Owner().Layer(), 0);
  // Landing exactly on the point shows that the leg to (5, 5) queued earlier was dropped.
  EXPECT_EQ(foe->GetTransform().Position(), Vector3(3, 4, 0));
}

TEST_F(RoomTest, AComputerShipObeysUntilItIsRemoved) {
  Install("AtlasSea", {});
  const Ref<SceneObject> npc = map->AddPvpNpc("n", 2, kModel, 1, 0, "", 50);
  Receive("33|n|1");
  Receive("32|n|3|0");
  StepSeconds(1);
  // Added with a speed of 50 percent, it covers 0.5 of a unit in a second, from x = 1 towards 3.
  EXPECT_NEAR(npc->GetTransform().Position().x, 1.5f, 0.02f);
  EXPECT_EQ(npc->Layer(), 0);

  map->RemovePvpNcp("n");
  Step();
  // An order for an id that is no longer known must pass without effect.
  Receive("32|n|0|0");
  EXPECT_FALSE(npc);
}

TEST_F(RoomTest, ARouteIsWalkedAndReportedButMovesNoShip) {
  AddLand({3, 0, 0}, {1, 2});
  own->pvpDrag->minDis = 0.4f;
  own->pvpDrag->AddPoint({5, 0, 0});
  // The land is 1 wide around x = 3, so its shore is at 2.5, and the route ends 0.1 before it.
  EXPECT_NEAR(map->objDragBeacon->GetTransform().Position().x, 2.4f, 0.001f);

  StepSeconds(4);
  // Walking 2.4 units at speed 1 takes 2.4 seconds, more than four intervals of 0.5 and less than
  // five, which makes five reports with the last, shorter stretch.
  EXPECT_EQ(SocketHelper::instance->sendSum, 5);
  EXPECT_FALSE(map->objDragBeacon->IsActive());
  EXPECT_EQ(own->GetTransform().Position(), Vector3());
}

TEST_F(RoomTest, AWalkReportsEachStepOrOncePerInterval) {
  for (const float interval : {0.0f, 0.2f}) {
    own->shipMove->stepMaxTime = interval;
    // Three units outlast the second that is measured, so the walk's end doesn't disturb the
    // count.
    own->pvpDrag->AddPoint({0, 3, 0});
    const int before = SocketHelper::instance->sendSum;
    StepSeconds(1);
    const int sent = SocketHelper::instance->sendSum - before;
    if (interval == 0) {
      // Without an interval there is a report for each fixed step, give or take one at the edges.
      EXPECT_NEAR(sent, 1 / Time::kFixedStep, 1);
    } else {
      EXPECT_GE(sent, 4);
      EXPECT_LE(sent, 5);
    }
    own->pvpDrag->Clear();
  }
}

TEST_F(RoomTest, OnlyAPickupThatNobodyTookLeavesItsEffect) {
  // The known ship goes first, because a puff left by the stranger's round could still be found in
  // the next.
  for (const std::string taker : {"foe", "stranger"}) {
    const Ref<Flotage> pickup = AddFloating("p", {4, 0, 0}, kPickup);
    map->DelPvpFloat(taker, "f");
    StepSeconds(2);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(static_cast<bool>(map->rootTrigger->Find("puff")), taker == "stranger");
  }
}

TEST_F(RoomTest, APickupLeftWhenTheSeaClosesLoadsNoEffect) {
  Install("Harbour", {{"Harbour.scene", "{}"}, {"Quay.json", "{}"}});
  LoadRequired("Harbour", "Quay");
  // Were its effect loaded on the way out, the missing template would be reported.
  std::string pickup = kPickup;
  // No template of this name is installed, so any attempt to load it would be logged.
  pickup.replace(pickup.find("puff"), 4, "gone");
  AddFloating("p", {4, 0, 0}, pickup);
  Scenes::Load("Harbour", SceneMode::Single);
  Step();
  EXPECT_EQ(log.Take(LogLevel::Error, "gone"), 0);
}

TEST_F(RoomTest, TheRoomClockRunsFromItsStartPlusTheDelay) {
  StepSeconds(2);
  map->InitPvp(1.5f, "me");
  // The two seconds before this second InitPvp must not count.
  EXPECT_NEAR(map->GetPvpTime(), 1.5f, 1e-3);
  StepSeconds(1);
  EXPECT_NEAR(map->GetPvpTime(), 2.5f, 0.02);
}

TEST_F(RoomTest, JoiningNeedsTheOwnShipToBeListed) {
  map->InitPvp(0, "absent");
  // The list of ships is checked before anything is sent, as the unchanged count below confirms.
  EXPECT_THROW(map->PvpInitComplete({}), Error);
  EXPECT_EQ(SocketHelper::instance->sendSum, 0);
}

TEST_F(RoomTest, SuppliesAreMarkedOnTheCarrierAndPointedHomeOnlyFromTheOwnShip) {
  Install("BattleMapFloat", {{"PackageBox_ship.json", "{}"}, {"rewardBox.json", "{}"}});
  for (const Ref<PlayerPvpShip>& ship : {own, foe}) {
    // The template uses one object for both tip and compass; separate ones let the test tell them
    // apart.
    ship->objTip = SceneObject::Create("Tip", ship->GetTransform());
    ship->objCompass = SceneObject::Create("Compass", ship->GetTransform());
    ship->objCompass->SetActive(false);
  }
  own->isPlayer = true;
  // Camp 1 is the own ship's camp, the home that its compass points to.
  map->AddPvpCamp(1, "BattleMapFloat", "rewardBox", {}, 0);
  Receive("38|me|1");
  Receive("38|foe|1");
  Step();
  EXPECT_EQ(own->objTip->GetTransform().ChildCount(), 1);
  EXPECT_EQ(foe->objTip->GetTransform().ChildCount(), 1);
  EXPECT_TRUE(own->objCompass->IsActive());
  EXPECT_FALSE(foe->objCompass->IsActive());

  Receive("38|me|0");
  Step();
  EXPECT_EQ(own->objTip->GetTransform().ChildCount(), 0);
  EXPECT_FALSE(own->objCompass->IsActive());
}

}  // namespace

}  // namespace velkor
