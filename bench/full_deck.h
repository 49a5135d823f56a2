#pragma once

#include "fight/engine/data/fight_data.h"
#include "platform/core/json_records.h"
#include "tests/support/sample_fight.h"

namespace velkor {

/// The sample's crews, repeated until they fill their halves of the deck.
inline FightData FullDeck() {
  constexpr int kCrewPerSide = 16;
  constexpr int kHpFactor = 12;  // Enough for nearly everybody to last the whole 90 seconds.

  auto data = FromJson<FightData>(ReadSampleFile("bundles/Fight3D/inputs/CrewBattle.txt"));
  for (FightPlayerData* side : {&*data.selfBattleData, &*data.enemyBattleData}) {
    const std::vector<FightSeamanData> kinds = std::exchange(side->seamanData, {});
    for (int site = 0; site < kCrewPerSide; ++site) {
      FightSeamanData& crew = side->seamanData.emplace_back(kinds[site % kinds.size()]);
      crew.Position = site;
      crew.HP *= kHpFactor;
    }
  }
  return data;
}

}  // namespace velkor
