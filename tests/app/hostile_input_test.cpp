// Every reader of outside data gets damaged copies of a real input. Each must give a result or an
// Error that says something; a crash, a hang or a sanitizer's report is the failure.

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "fight/engine/battle_composite.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/reports/fight_replay_text.h"
#include "frame/update/asset_list.h"
#include "frame/utils/localization.h"
#include "net/frame_parser.h"
#include "net/packet_codec.h"
#include "net/socket_helper.h"
#include "net/wire.h"
#include "platform/assets/archive.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/object_template.h"
#include "platform/canvas/text/font.h"
#include "platform/core/json_records.h"
#include "platform/core/type_registry.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/device.h"
#include "sea/map/room/player_pvp_ship.h"
#include "tests/app/sample_client.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/mailbox.h"
#include "tests/support/sample_fight.h"
#include "ui/rich_text/inline_text.h"

namespace velkor {
namespace {

/// Half of the copies stay well-formed, with only their numbers made absurd, so that they get past
/// the parser.
std::string Damage(std::string bytes, std::mt19937& random) {
  // Kept as text because they take the place of digits in the input. They include both ends of a
  // 32-bit int, and 1e38, which a float still holds but a 64-bit integer does not.
  constexpr std::string_view kNumbers[] = {"0", "-1", "99", "2147483647", "-2147483648", "1e38"};
  constexpr std::string_view kDigits = "0123456789";
  // Gives 0 to limit - 1. A limit of 0 is answered apart, since a remainder by zero is undefined.
  const auto below = [&](size_t limit) { return limit == 0 ? 0 : random() % limit; };
  const bool onlyNumbers = below(2) == 0;

  // One to four wounds. The loop ends early when a cut or an erasure has left nothing, as the
  // steps below need at least one byte.
  for (size_t wounds = 1 + below(4); wounds > 0 && !bytes.empty(); --wounds) {
    const size_t at = below(bytes.size());
    const size_t digit = bytes.find_first_of(kDigits, at);
    // Kind 0 needs a digit at or after the chosen place. Without one, a copy meant for numbers
    // gets one of the other four kinds, so a text without digits is damaged too.
    const size_t kind = onlyNumbers && digit != std::string::npos ? 0 : 1 + below(4);
    if (kind == 0) {
      // The place may fall inside a number: from the second digit of "120", "20" gives way to "99"
      // and "199" results. When digits run to the end, npos minus digit is still more than what is
      // left, and replace stops at the end.
      const size_t length = bytes.find_first_not_of(kDigits, digit) - digit;
      bytes.replace(digit, length, kNumbers[below(std::size(kNumbers))]);
    } else if (kind == 1) {
      bytes[at] = static_cast<char>(random());
    } else if (kind == 2) {
      bytes.erase(at, 1 + below(16));
    } else if (kind == 3) {
      // Repeats 1 to 32 bytes from anywhere in the input, fewer near its end. substr makes its own
      // string, so the insertion does not read from the bytes it moves.
      bytes.insert(at, bytes.substr(below(bytes.size()), 1 + below(32)));
    } else {
      bytes.resize(at);
    }
  }
  return bytes;
}

// A codec without a connection. Finished messages are dropped, and a refused stream becomes an
// Error, the one kind of exception that the test accepts.
class Packets : public PacketCodec {
  void ProcessMessage(std::string) override {}
  void RejectStream(const std::string& reason) override { throw Error(reason); }
};

// Plays the fight for a fixed number of steps, so input that keeps both sides alive still comes to
// an end. Skills are cast automatically, as nobody is there to choose them.
void RunBattle(FightStore& store, FightTypeCode kind, const std::string& input) {
  constexpr int kSteps = 400;
  BattleComposite battle(kind, FromJson<FightData>(input), store);
  battle.SetAutoSkill(true);
  battle.PrepareFight();
  battle.StartBattle();
  for (int step = 0; step < kSteps; ++step) {
    battle.Update(Time::kFixedStep);
  }
}

std::string ReadPacked(const std::string& file) {
  return ReadFile(Client::DefaultContentFolder() + "/AssetBundle/" + file).value();
}

/// A live copy on the game's canvas.
Ref<SceneObject> Spawn(const std::string& templateJson) {
  // Counts on through all cases, so each copy gets a file and a bundle name of its own.
  static int count = 0;
  const std::string name = fmt::format("spawn{}", ++count);
  const std::string path = World::Get<Device>().dataFolder + '/' + name;
  WriteFile(path, Archive::Pack(name, {{"Root.json", templateJson}}));
  Asset& asset = AssetBundle::LoadFromFile(path)->Require("Root", TypeOf<ObjectTemplate>());
  return Instantiate(static_cast<ObjectTemplate&>(asset).Root(), AppBoot::instance->RootUI);
}

void Show() {
  SampleClient::Step(2);
  SampleClient::Draw();
}

void ShowTemplate(const std::string& text) {
  const Ref<SceneObject> copy = Spawn(text);
  Show();
  // Removed again, so that the copies of a case do not pile up on the canvas and get drawn with
  // the next one.
  Destroy(copy);
}

using Reader = std::function<void(const std::string& bytes)>;

/// Loads one file of a real bundle as every class that reads its kind of file, and uses what it
/// gives as a screen would: pixels are decoded and shaders built only then.
void LoadDamagedFile(const std::map<std::string, std::string>& files, const std::string& file,
                     const std::string& bytes) {
  static int count = 0;
  const std::string name = fmt::format("damaged{}", ++count);
  const std::string path = World::Get<Device>().dataFolder + '/' + name;
  // The damage goes into a copy of the map, so the next round starts from whole files again.
  std::map<std::string, std::string> damaged = files;
  damaged[file] = bytes;
  WriteFile(path, Archive::Pack(name, damaged));
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path);

  // Keeps the dot, as in ".png" for "bounds/frame_side.png". A name without any dot would make
  // substr throw.
  const std::string extension = file.substr(file.rfind('.'));
  for (const TypeInfo* type : World::Get<TypeRegistry>().All()) {
    if (std::ranges::count(type->fileExtensions, extension) == 0) continue;
    // Caught for each type, so that one class's refusal does not keep the others from reading the
    // same file.
    try {
      Asset& asset = bundle->Require(file, *type);
      if (const auto* texture = dynamic_cast<Texture*>(&asset)) texture->Pixels();
      if (const auto* shader = dynamic_cast<Shader*>(&asset)) shader->IsSupported();
      if (auto* font = dynamic_cast<Font*>(&asset)) {
        // The loop runs over the literal's array, so its closing zero is asked for as well as the
        // four visible characters.
        for (const char32_t character : U"Ag9\u8239") {
          font->GetGlyph(character, 24, FontStyle::Bold);
          font->Kerning('A', character, 24);
        }
      }
    } catch (const Error& error) {
      EXPECT_STRNE(error.what(), "");
    }
  }
  Show();
  bundle->Unload(true);
}

/// Lays each text out in the same label.
Reader RichTextReader() {
  const Ref<SceneObject> chat = Spawn(R"({
    "RectTransform": {}, "InlineManager": {"PreparedAtlas": ["faces"]},
    "children": [{"name": "Line", "RectTransform": {"sizeDelta": [300, 200]}, "InlineText": {}}]
  })");
  return [label = chat->GetComponentInChildren<InlineText>()](const std::string& text) {
    label->SetText(text);
    Show();
    label->preferredHeight();
  };
}

/// The sample's room screen with two players in it, connected to a server that says anything.
class Room {
 public:
  // The order matters. The screen has to stand before players are announced to it, and the
  // subscription has to exist before the first Hear, which waits for the flag that the handler
  // sets.
  Room() {
    SampleClient::Lua().Compile("require('shell/navigation').Go('room')", "room").Call();
    StepUntil([] { return bool(SceneObject::Find("SeaHud")); });
    SocketHelper::instance->ConnectSocket("127.0.0.1", server.Port());
    server.Accept();
    SocketHelper::instance->reciveEvent.Subscribe(
        *SocketHelper::instance, [this](auto& fields) { hasArrived |= fields[0] == kLastCode; });
    Hear("15|p1|1|-2|0$23|p2|2|2|0$");
    StepUntil([] { return SceneObject::FindAll<PlayerPvpShip>().size() == 2; });
  }

  void Hear(const std::string& text) {
    // The closing code is added after the damage was done and so is sent whole. The '$' before it
    // ends whatever message the text left open.
    server.Send(text + '$' + kLastCode + '$');
    // Reads the flag and clears it in one go, so that the next call waits for its own closing
    // code.
    StepUntil([this] { return std::exchange(hasArrived, false); });
    SampleClient::Step(kFramesToObey);
  }

 private:
  static constexpr char kLastCode[] = "7654321";
  // The RoomText input holds twelve messages, so at one a frame twelve frames get through them. A
  // longer input needs a larger number.
  static constexpr int kFramesToObey = 12;  ///< Lua gets one message a frame.

  // Measures real time instead of counting frames, since the bytes travel through a socket while
  // the frames run as fast as they can. The condition is tested first, so nothing is stepped if it
  // already holds.
  static void StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
      // Not an Error, which would pass for the reader's answer.
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the room hangs");
      SampleClient::Step(1);
      std::this_thread::yield();
    }
  }

  LoopbackPeer server;
  bool hasArrived = false;
};

struct Case {
  std::string name;
  // Called with the client running and before makeReader. BundledFile relies on this order,
  // because its input fills the map that its reader later uses.
  std::function<std::string()> input;
  /// Called in the running client, once for all the copies.
  std::function<Reader()> makeReader;
  // Damaged copies, on top of the one reading of the whole input.
  int copies = 200;
};

// The test's name is made from this, so names have to be unique and consist of letters, digits and
// underscores.
void PrintTo(const Case& given, std::ostream* out) {
  *out << given.name;
}

template <class T>
std::function<T()> Just(T value) {
  return [=] { return value; };
}

// With the type fixed, a lambda or a plain function converts to Reader in the call. Deduced from
// the argument, T would be the lambda's own type.
const auto Reads = Just<Reader>;
const auto Bytes = Just<std::string>;

/// The other files of the bundle stay whole, so that what the damaged one refers to is there.
Case BundledFile(const std::string& bundle, const std::string& file) {
  // Shared by the two closures below: the first fills it, the second reads it. Copies of the Case
  // still point to the same map.
  const auto files = std::make_shared<std::map<std::string, std::string>>();
  const auto input = [=] {
    const Archive archive(ReadPacked(bundle));
    for (const std::string& name : archive.Files())
      (*files)[name] = archive.Read(name);
    return files->at(file);
  };
  const auto makeReader = [=]() -> Reader {
    return [=](const std::string& bytes) { LoadDamagedFile(*files, file, bytes); };
  };
  // Gives "Bundled_png" for a .png file. The extension alone tells these cases apart, so a second
  // file with the same one would clash.
  std::string name = "Bundled_" + file.substr(file.rfind('.') + 1);
  return {std::move(name), input, makeReader, 40};
}

std::function<std::string()> SampleFile(const std::string& path) {
  return std::bind_front(ReadSampleFile, "bundles/" + path);
}

std::string ReadFightFile(const std::string& name) {
  return ReadSampleFile("bundles/Fight3D/" + name + ".txt");
}

Case FightInput(const std::string& name, FightTypeCode kind) {
  const auto makeReader = [kind]() -> Reader {
    // One store with whole tables serves all copies of the input. The reader holds the pointer and
    // so keeps the store alive.
    const auto store = std::make_shared<FightStore>();
    LoadSampleFightTables(store->tables);
    return [store, kind](const std::string& input) { RunBattle(*store, kind, input); };
  };
  return {name, std::bind_front(ReadFightFile, "inputs/" + name), makeReader, 30};
}

// Turns FightInput around: the battles are whole and one table is damaged. Each copy fills a store
// of its own, and an Error in the crew battle skips the ship battle.
Case FightTable(const std::string& table) {
  const auto read = [=](const std::string& text) {
    FightStore store;
    store.tables.Init(
        [&](const std::string& name) { return name == table ? text : ReadFightFile(name); });
    RunBattle(store, FightTypeCode::Crew, ReadFightFile("inputs/CrewBattle"));
    RunBattle(store, FightTypeCode::Ship, ReadFightFile("inputs/ShipBattle"));
  };
  return {table, std::bind_front(ReadFightFile, table), Reads(read), 10};
}

// Uses the text twice, as a whole language table and as a single pattern to be filled in.
void ReadLanguage(const std::string& text) {
  Localization::Set("cn", text);
  Localization::Format(text, {"a"});
}

// Runs while gtest registers its tests, before any client exists. Whatever needs the client
// therefore has to wait inside input or makeReader, as the Room does.
std::vector<Case> Cases() {
  const std::string language = ReadSampleFile("bundles/Lang/cn.txt");
  const std::string message = R"({"gold": 120})";
  std::vector<Case> cases = {
      {"VersionList", std::bind_front(ReadPacked, "assetslist.txt"), Reads(AssetList::Parse)},
      {"Bundle", Bytes(Archive::Pack("lang", {{"cn.txt", language}, {"a.png", message}})),
       Reads([](const std::string& bytes) { Archive archive(bytes); })},
      {"Template", SampleFile("Shell/SettingsScreen.json"), Reads(ShowTemplate), 60},
      {"FrameStream", Bytes(PrefixLength(message) + PrefixLength("") + PrefixLength(message)),
       Reads([](const std::string& bytes) { FrameParser().Feed(bytes, [](std::string) {}); })},
      {"Packet", [=] { return *Packets().Encode(PacketCodec::PackageType::PKG_DATA, language); },
       Reads([](const std::string& bytes) { Packets().ProcessBytes(bytes, 0, bytes.size()); })},
      {"RoomText",
       Bytes("32|p2|1.5|-1$37|p2|110$38|p1|1$33|p2|1$26|p2|3$25|p2|2|0$23|p2|2|2|0$"
             "32|guard_p2|3|1$25|p1|-2|0$32|p1|0|-2$30|p1$29|1$"),
       []() -> Reader { return std::bind_front(&Room::Hear, std::make_shared<Room>()); }, 100},
      {"LanguageText", Bytes(language), Reads(ReadLanguage)},
      {"RichText",
       Bytes("<b><color=#35568c>船长:</color></b> All hands! [#pirate]\n"
             "<size=30><i>We sail [0#laugh][#coin]</i></size> at <size=12>5</size>."),
       RichTextReader, 100},
      {"Recording", SampleFile("Guide/fightReport.txt"), Reads(FightReplayText::Parse), 20},
      FightInput("CrewBattle", FightTypeCode::Crew),
      FightInput("ShipBattle", FightTypeCode::Ship),
  };
  // A file of each kind that a bundle holds, but templates, which have their own case.
  for (const auto& [bundle, file] : std::initializer_list<std::pair<const char*, const char*>>{
           {"sea", "bounds/frame_side.png"},
           {"sea", "bounds/Frame.atlas"},
           {"sea", "scenery/current_band.material"},
           {"sea", "scenery/wave_SkeletonData.asset"},
           {"sea", "scenery/wind_Controller.controller"},
           {"sea", "OpenSea.scene"},
           {"widgets", "parts/Sepia.glsl"},
           {"models", "barrel.obj"},
           {"fightsound", "hit.ogg"},
           {"fight3d", "labels/damage.ttf"},
       }) {
    cases.push_back(BundledFile(bundle, file));
  }
  // Each name serves as the file's name, as the table that Init asks for and as the name of the
  // case.
  for (const char* table : {"SkillData", "BuffData", "FightEffects", "DamageData", "EffectData",
                            "ShieldData", "AuraData", "FireFightData"}) {
    cases.push_back(FightTable(table));
  }
  return cases;
}

using HostileInput = testing::TestWithParam<Case>;

// --gtest_random_seed=N gives other copies.
TEST_P(HostileInput, GivesAResultOrAClearError) {
  const SampleClient client;
  const std::string input = GetParam().input();
  const Reader read = GetParam().makeReader();
  // The whole input has to pass first. Otherwise a reader that refuses everything would look as if
  // it handled the damaged copies well.
  ASSERT_NO_THROW(read(input));

  // The flag is 0 by default, so an ordinary run makes the same copies each time and a failure can
  // be repeated.
  std::mt19937 random(1 + GTEST_FLAG_GET(random_seed));
  for (int copy = 0; copy < GetParam().copies; ++copy) {
    try {
      // Damage takes its bytes by value, so wounds do not add up from copy to copy. The reader is
      // kept, though, and has to stay usable after an Error. Exceptions of other types fail the
      // test.
      read(Damage(input, random));
    } catch (const Error& error) {
      EXPECT_STRNE(error.what(), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileInput, testing::ValuesIn(Cases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace velkor
