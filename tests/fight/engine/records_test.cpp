/*
 * Checks how table rows, reports and whole recordings are read from JSON and written back. Text
 * goes through the table loader, the report deserializer or FightReplayText, and the result is
 * compared field by field or by writing it out once more. The tests share the fixture's store,
 * which holds both the tables and the running report id.
 */
#include "fight/engine/reports/fight_replay_text.h"
#include "fight/engine/reports/report_classes.h"
#include "platform/core/json_records.h"
#include "tests/fight/engine/fight_test.h"

namespace velkor {
namespace {

using Records = FightTest;

TEST_F(Records, BuffRowsFallBackByLevel) {
  // Level 3 finds its own row "b_3", while level 2 has none and falls back to "b_0". Once a plain
  // "b" exists it is preferred, even to "b_3". The field "unknown" shows that an extra field does
  // not spoil a row.
  AddRow(store.tables.dicBuffInfo, R"({"id": "b_0", "unknown": 1})");
  AddRow(store.tables.dicBuffInfo, R"({"id": "b_3"})");
  EXPECT_EQ(store.tables.GetBuffInfo("b", 3)->id, "b_3");
  EXPECT_EQ(store.tables.GetBuffInfo("b", 2)->id, "b_0");
  AddRow(store.tables.dicBuffInfo, R"({"id": "b"})");
  EXPECT_EQ(store.tables.GetBuffInfo("b", 3)->id, "b");
}

TEST_F(Records, ABadTableKeepsItsOldRowsAndThoseOfTheLaterOnes) {
  // Gives "[]" for every table but DamageData, so a failure can come from that one alone.
  const auto initWithDamage = [this](std::optional<std::string> text) {
    store.tables.Init([&](const std::string& name) { return name == "DamageData" ? text : "[]"; });
  };
  EXPECT_THAT([&] { initWithDamage(R"([{"damageId": "d"}, {"damageId": "d"}])"); },
              Fails("DamageData: duplicate key \"d\""));
  // The three lookups show how far Init got: the skill table was already replaced by an empty one,
  // the damage table kept its old rows on failing, and the fire table was not reached.
  EXPECT_FALSE(store.tables.dicSkillInfo.Find("punch"));
  EXPECT_TRUE(store.tables.GetDamageInfo("hit"));
  EXPECT_TRUE(store.tables.dicFireFightInfo.Find("Fire"));

  EXPECT_THAT([&] { initWithDamage(std::nullopt); }, Fails("DamageData is missing"));
  EXPECT_THAT([&] { initWithDamage(R"([{"bouns": "x"}])"); }, Fails("[0].bouns"));
}

TEST_F(Records, EveryKindOfReportReadsBackAsItsClass) {
  const auto& classes = ReportPocoJsonSerializerStrategy::DicType();
  // A new report class has to raise this number.
  EXPECT_EQ(classes.size(), 29u);
  for (const auto& [name, type] : classes) {
    EXPECT_EQ(type->name, "FightReport" + std::string(name));
    const FightReplayText read =
        FightReplayText::Parse(fmt::format(R"({{}}&[{{"id": 5, "type": "{}"}}])", name));
    const FightReport& report = *read.reports.at(0);
    EXPECT_EQ(ShortTypeName(typeid(report)), type->name);
    // Comparing the text after a second round trip reveals a field that is written but not read
    // back alike.
    EXPECT_EQ(FightReplayText::Parse(read.ToString()).ToString(), read.ToString());
  }
}

TEST_F(Records, AReportWithoutAClassIsAPlainOne) {
  for (const char* json : {R"({"id": 2, "type": "TeamPoint"})", R"({"id": 2})"}) {
    const auto report = ReportPocoJsonSerializerStrategy::DeserializeObject(json);
    // Through a reference to a polymorphic object typeid yields the class that was created,
    // whereas on the pointer it would yield the pointer's own type.
    const FightReport& read = *report;
    EXPECT_EQ(typeid(read), typeid(FightReport));
    EXPECT_EQ(report->id, 2);
  }
  EXPECT_THAT([] { FightReplayText::Parse("{}"); }, Fails("no \"&\""));
}

TEST_F(Records, ARecordingSurvivesAmpersandsAndEndlessCooldowns) {
  // Now both the input and the report contain an "&" besides the separator, so the reader must not
  // take just the first or last one for it.
  data.selfBattleData->userData.userID = "R&D";
  const auto attack = MakeReport<FightReportRoleAttack>(store.globals.nextReportId, "R&D", 0.1f);
  // JSON has no number for infinity, so the writer and the reader have to agree on another form
  // for it.
  attack->attackCd = kInfinity;

  const FightReplayText read =
      FightReplayText::Parse(FightReplayText{ToJson(data), {attack}}.ToString());
  EXPECT_EQ(FromJson<FightData>(read.input).selfBattleData->userData.userID, "R&D");
  const auto& again = dynamic_cast<const FightReportRoleAttack&>(*read.reports.at(0));
  EXPECT_EQ(std::tie(again.playerId, again.time, again.attackCd),
            std::tie(attack->playerId, attack->time, attack->attackCd));
}

TEST_F(Records, ReportIdsRunOnFromOneFightToTheNext) {
  FaceOff();
  Build();
  // Take also empties the list, so the second Take returns the second fight's reports alone. If
  // the first fight ended with id 7, the next has to begin with 8.
  const FightReports first = Take();
  Build();
  EXPECT_EQ(first.front()->id, 0);
  EXPECT_EQ(Take().front()->id, first.back()->id + 1);
}

}  // namespace
}  // namespace velkor
