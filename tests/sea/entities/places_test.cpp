/*
 * Installs a harbour and a port as prefabs, puts them on the map and moves the ship in and out of
 * their circles. The reports tell which circle was touched, or whether the port was lit at the
 * time. Ports are also checked by which of their three child objects show.
 */
#include "sea/entities/places/haven.h"
#include "sea/map/registries/battle_map_island_mgr.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

class PlacesTest : public SeaTest {
 protected:
  PlacesTest() {
    // The strings inside Harbour and Haven name children of the same prefab, so the two must be
    // changed together.
    Install("Places", {{"harbour.json", R"({
                          "Harbour": {"smallCircle": "Small", "bigCircle": "Big"},
                          "children": [{"name": "Small", "CircleCollider": {}},
                                       {"name": "Big", "CircleCollider": {"radius": 3}}]})"},
                       {"port.json", R"({
                          "CircleCollider": {"radius": 0.5},
                          "Haven": {"effect": "Lit", "circleBg": "Dim", "objDiffusionEffect": "Spread"},
                          "children": [{"name": "Lit"}, {"name": "Dim"},
                                       {"name": "Spread", "active": false}]})"}});
    Install("BattleMapFloat", {{"harbourAnchor.json", "{}"}});
  }

  /// Whether the haven's lit look, its dim ring and its spreading light show.
  static std::vector<bool> Looks(const Haven& port) {
    return {port.effect->IsActive(), port.circleBg->IsActive(),
            port.objDiffusionEffect->IsActive()};
  }
};

TEST_F(PlacesTest, AHarbourTellsItsOuterCircleFromItsInnerOne) {
  map->AddHarbour("Places", "harbour", "h", "harbour", {5, 0, 0}, {5, 1, 0}, 0, 1.5f);
  Step();
  // 2.5 from the centre touches the outer circle, reported with 2; the next jump, to 1.2, reaches
  // the inner one, reported with 1.
  JumpTo({2.5f, 0, 0});
  JumpTo({3.8f, 0, 0});
  EXPECT_EQ(TakeReports(), (Reports{"20 h harbour 2", "20 h harbour 1"}));
}

TEST_F(PlacesTest, APortLitDuringPlayShowsTheLightSpreading) {
  map->AddSeaPort("Places", "port", "p", "dark", {-5, 0, 0}, false, 2);
  map->AddSeaPort("Places", "port", "p", "lit", {5, 0, 0}, true, 2);
  Step();
  const Ref<Haven> dark = map->_mgrIsland->GetHavenFromId("dark");
  EXPECT_EQ(Looks(*dark), (std::vector{false, true, false}));
  // Lit from the outset, it shows no spreading light; that belongs to being lit during play.
  EXPECT_EQ(Looks(*map->_mgrIsland->GetHavenFromId("lit")), (std::vector{true, false, false}));
  JumpTo({-4.5f, 0, 0});

  // The ship lies in the port at this moment, yet lighting it sends no report.
  map->SetHavenIndex("dark");
  EXPECT_EQ(Looks(*dark), (std::vector{true, false, true}));
  // Leaving is needed for a new touch, which now ends in 2 because the port is lit.
  JumpTo({});
  JumpTo({-4.5f, 0, 0});
  JumpTo({4.5f, 0, 0});
  EXPECT_EQ(TakeReports(), (Reports{"14 p dark 1", "14 p dark 2", "14 p lit 2"}));
}

}  // namespace
}  // namespace velkor
