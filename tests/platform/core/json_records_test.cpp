/*
 * Reads and writes described structs as JSON. The Describe functions list each type's fields,
 * FromJson and ToJson work from those lists, and the tests cover defaults, exact round trips and
 * the place named in an error.
 */
#include "platform/core/json_records.h"

#include "platform/core/ordered_map.h"
#include "platform/core/type_builder.h"
#include "platform/core/vector.h"
#include "tests/support/log_capture.h"

namespace velkor {
namespace {

enum class Rig { Sloop, Brig };

void Describe(TypeBuilder<Rig>& type) {
  type.Value("Sloop", Rig::Sloop).Value("Brig", Rig::Brig);
}

struct Cargo {
  static void Describe(TypeBuilder<Cargo>& type);
  virtual ~Cargo() = default;

  std::string type;
};

struct Rum : Cargo {
  static void Describe(TypeBuilder<Rum>& type) {
    type.Base<Cargo>().Field<&Rum::litres>("litres", Stored);
  }

  float litres = 0;
};

// Defined after Rum because TypeOf<Rum> needs the complete type. The text in "type" selects the
// class to build, and a null result is what the "unknown type" error for "Tea" comes from.
void Cargo::Describe(TypeBuilder<Cargo>& type) {
  type.Field<&Cargo::type>("type", Stored).ChooseClass([](std::string_view name) {
    return name == "Rum" ? &TypeOf<Rum>() : nullptr;
  });
}

struct Ship {
  static void Describe(TypeBuilder<Ship>& type) {
    type.Field<&Ship::crew>("crew", Stored)
        .Field<&Ship::rig>("rig", Stored)
        .Field<&Ship::at>("at", Stored)
        .Field<&Ship::hold>("hold", Stored)
        .Field<&Ship::guns>("guns", Stored)
        .Field<&Ship::secret>("secret", Scripted);
  }

  int crew = 3;
  Rig rig = Rig::Sloop;
  std::optional<Vector2> at;
  std::vector<std::shared_ptr<Cargo>> hold;
  OrderedMap<int, std::string> guns;
  int secret = 0;
};

TEST(JsonRecords, IgnoresUnknownKeysAndKeepsDefaults) {
  // "Crew" differs in case and so counts as unknown, null leaves crew at 3, and secret is Scripted
  // rather than Stored, so its 1 is not read.
  const auto ship = FromJson<Ship>(R"({"Crew": 9, "crew": null, "rig": "Brig", "secret": 1})");
  EXPECT_EQ(ship.crew, 3);
  EXPECT_EQ(ship.rig, Rig::Brig);
  EXPECT_EQ(ship.secret, 0);
  EXPECT_FALSE(ship.at);
}

TEST(JsonRecords, WhatIsWrittenReadsBackEqual) {
  // The text is already in the form ToJson writes: the enum as a number, infinity as text, floats
  // with just enough digits, and guns in the order given, with 9 before 2.
  const std::string text =
      R"({"crew":-4,"rig":1,"at":{"x":0.1,"y":1.0000001},)"
      R"("hold":[{"type":"Rum","litres":"Infinity"},null],"guns":{"9":"\"é\n","2":""}})";
  const auto ship = FromJson<Ship>(text);
  EXPECT_EQ(dynamic_cast<Rum&>(*ship.hold[0]).litres, kInfinity);
  EXPECT_EQ(ToJson(ship), text);
}

TEST(JsonRecords, ErrorsNameThePlace) {
  // A place is built from field names and list indexes, as in hold[1].litres. 3000000000 fails
  // because an int ends at 2147483647.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"hold": [null, {"type": "Rum", "litres": "5"}]})",
       "ship.txt: hold[1].litres: expected a number, got text"},
      {R"({"hold": [{"type": "Tea"}]})", "hold[0].type: unknown type \"Tea\""},
      {R"({"crew": 3000000000})", "crew: the number is out of range"},
      {R"({"rig": "Raft"})", "rig: Rig has no value \"Raft\""},
      {"[]", "ship.txt: expected an object, got a list"},
      {"{", "ship.txt: parse error at line 1"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    // Gives the lambda an ordinary variable to capture, since compilers differ on capturing a
    // structured binding.
    const auto& source = text;
    EXPECT_THAT([&] { FromJson<Ship>(source, "ship.txt"); }, Fails(message));
  }
}

}  // namespace
}  // namespace velkor
