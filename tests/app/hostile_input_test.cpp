// Every reader of outside data gets damaged copies of a real input. Each must give a result or an
// Error that says something; a crash, a hang or a sanitizer's report is the failure.

#include <random>

#include "app/client.h"
#include "app/client_types.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/reports/fight_replay_text.h"
#include "frame/update/asset_list.h"
#include "frame/utils/localization.h"
#include "net/frame_parser.h"
#include "net/packet_codec.h"
#include "net/wire.h"
#include "platform/assets/archive.h"
#include "platform/assets/object_template.h"
#include "platform/core/json_records.h"
#include "tests/support/sample_fight.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

/// Half of the copies stay well-formed, with only their numbers made absurd, so that they get past
/// the parser.
std::string Damage(std::string bytes, std::mt19937& random) {
  constexpr std::string_view kNumbers[] = {"0", "-1", "99", "2147483647", "-2147483648", "1e38"};
  constexpr std::string_view kDigits = "0123456789";
  const auto below = [&](size_t limit) { return limit == 0 ? 0 : random() % limit; };
  const bool onlyNumbers = below(2) == 0;

  for (size_t wounds = 1 + below(4); wounds > 0 && !bytes.empty(); --wounds) {
    const size_t at = below(bytes.size());
    const size_t digit = bytes.find_first_of(kDigits, at);
    const size_t kind = onlyNumbers && digit != std::string::npos ? 0 : 1 + below(4);
    if (kind == 0) {
      const size_t length = bytes.find_first_not_of(kDigits, digit) - digit;
      bytes.replace(digit, length, kNumbers[below(std::size(kNumbers))]);
    } else if (kind == 1) {
      bytes[at] = static_cast<char>(random());
    } else if (kind == 2) {
      bytes.erase(at, 1 + below(16));
    } else if (kind == 3) {
      bytes.insert(at, bytes.substr(below(bytes.size()), 1 + below(32)));
    } else {
      bytes.resize(at);
    }
  }
  return bytes;
}

class Packets : public PacketCodec {
  void ProcessMessage(std::string) override {}
  void RejectStream(const std::string& reason) override { throw Error(reason); }
};

void RunBattle(FightTypeCode kind, const std::string& input) {
  constexpr int kSteps = 400;
  BattleComposite battle(kind, FromJson<FightData>(input));
  battle.SetAutoSkill(true);
  battle.PrepareFight();
  battle.StartBattle();
  for (int step = 0; step < kSteps; ++step) {
    battle.Update(Time::kFixedStep);
  }
}

class HostileInput : public WorldTest {
 protected:
  using Reader = std::function<void(const std::string& bytes)>;

  struct Case {
    std::string name;
    std::string input;
    Reader read;
    int copies = 200;
  };

  HostileInput() {
    RegisterClientTypes(types);
    AssetBundle::LoadFromFile(Packed("common"));
  }

  static std::string Packed(const std::string& file) {
    return Client::DefaultContentFolder() + "/AssetBundle/" + file;
  }

  void ReadTemplate(const std::string& text) {
    const Ref<SceneObject> copy = Spawn(text);
    Step(2);
    Destroy(copy);
  }

  static Case FightInput(const std::string& name, FightTypeCode kind) {
    return {name, ReadSampleFile("bundles/Fight3D/inputs/" + name + ".txt"),
            [kind](const std::string& text) {
              LoadSampleFightTables();
              RunBattle(kind, text);
            },
            30};
  }

  static Case FightTable(const std::string& table) {
    const auto sample = [](const std::string& name) {
      return ReadSampleFile("bundles/Fight3D/" + name + ".txt");
    };
    return {table, sample(table),
            [=](const std::string& text) {
              StaticData::Init(
                  [&](const std::string& name) { return name == table ? text : sample(name); });
              RunBattle(FightTypeCode::Crew, sample("inputs/CrewBattle"));
              RunBattle(FightTypeCode::Ship, sample("inputs/ShipBattle"));
            },
            10};
  }

  std::vector<Case> Cases() {
    const std::string language = ReadSampleFile("bundles/Lang/cn.txt");
    const std::string message = R"({"gold": 120})";
    std::vector<Case> cases = {
        {"version list", ReadFile(Packed("assetslist.txt")).value(), AssetList::Parse},
        {"bundle", Archive::Pack("lang", {{"cn.txt", language}, {"a.png", message}}),
         [](const std::string& bytes) { Archive archive(bytes); }},
        {"template", ReadSampleFile("bundles/Shell/SettingsScreen.json"),
         [this](const std::string& text) { ReadTemplate(text); }, 60},
        {"frame stream", PrefixLength(message) + PrefixLength("") + PrefixLength(message),
         [](const std::string& bytes) { FrameParser().Feed(bytes, [](std::string) {}); }},
        {"packet", *Packets().Encode(PacketCodec::PackageType::PKG_DATA, language),
         [](const std::string& bytes) { Packets().ProcessBytes(bytes, 0, bytes.size()); }},
        {"language text", language,
         [](const std::string& text) {
           Localization::Set("cn", text);
           Localization::Format(text, {"a"});
         }},
        {"recording", ReadSampleFile("bundles/Guide/fightReport.txt"), FightReplayText::Parse, 20},
        FightInput("CrewBattle", FightTypeCode::Crew),
        FightInput("ShipBattle", FightTypeCode::Ship),
    };
    for (const char* table : {"SkillData", "BuffData", "FightEffects", "DamageData", "EffectData",
                              "ShieldData", "AuraData", "FireFightData"}) {
      cases.push_back(FightTable(table));
    }
    return cases;
  }
};

TEST_F(HostileInput, EveryReaderGivesAResultOrAClearError) {
  for (const auto& [name, input, read, copies] : Cases()) {
    SCOPED_TRACE(name);
    ASSERT_NO_THROW(read(input));

    std::mt19937 random(1 + GTEST_FLAG_GET(random_seed));
    for (int copy = 0; copy < copies; ++copy) {
      try {
        read(Damage(input, random));
      } catch (const Error& error) {
        EXPECT_STRNE(error.what(), "");
      }
    }
    log.Take(LogLevel::Error, "");
    log.Take(LogLevel::Exception, "");
  }
}

}  // namespace
}  // namespace velkor
