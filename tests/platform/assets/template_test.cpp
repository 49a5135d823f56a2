/*
 * Builds objects and scenes from JSON templates and checks how templates inherit, how references
 * are resolved and how mistakes are reported. Lamp stores one field for each kind of value or
 * reference under test, and Probe records the life of its object. Chain and DeepChildFrom generate
 * templates that build on one another, to reach the bounds on nested loading and on the depth of
 * the tree. The last test follows scenes as they replace one another.
 */
#include "platform/assets/object_template.h"
#include "platform/assets/scenes.h"
#include "platform/core/color.h"
#include "platform/scene/bound_call.h"
#include "platform/scene/layers.h"
#include "tests/platform/scene/probe.h"

namespace velkor {
namespace {

class Lamp : public Component {
 public:
  // `Stored` lets a template set the field, and `Named` lets a bound call find the method by its
  // text.
  static void Describe(TypeBuilder<Lamp>& type) {
    type.Base<Component>()
        .Field<&Lamp::range>("range", Stored)
        .Field<&Lamp::color>("color", Stored)
        .Field<&Lamp::twin>("twin", Stored)
        .Field<&Lamp::manual>("manual", Stored)
        .Field<&Lamp::spare>("spare", Stored)
        .Field<&Lamp::onLit>("onLit", Stored)
        .Method<&Lamp::Widen>("Widen", Named);
  }

  void Widen(int by) { range += by; }

  float range = 1;
  Color color;
  Ref<Lamp> twin;
  Ref<TextAsset> manual;
  Ref<SceneObject> spare;
  std::vector<BoundCall> onLit;
};

class Templates : public SceneTest {
 protected:
  Templates() { types.Add<Lamp, Probe>(); }
};

using Link = std::function<std::string(const std::string& next)>;

/// The templates "T0" to "T<length - 1>", each built from the next by `link`; the last is empty.
std::map<std::string, std::string> Chain(int length, const Link& link) {
  std::map<std::string, std::string> files;
  for (int i = 0; i < length; ++i) {
    files[fmt::format("T{}.json", i)] = i + 1 < length ? link(fmt::format("T{}", i + 1)) : "{}";
  }
  return files;
}

/// Each object has one child, 90 deep, and the deepest is built from the next.
std::string DeepChildFrom(const std::string& next) {
  constexpr int kLevels = 90;
  // The text grows from the inside out: the innermost object comes first and is wrapped 90 times.
  // As "end" is itself built from the next template, each link of a chain adds 90 levels.
  std::string text = fmt::format(R"({{"name": "end", "from": "{}"}})", next);
  for (int level = 0; level < kLevels; ++level) {
    text = R"({"name": "n", "children": [)" + text + "]}";
  }
  return text;
}

TEST_F(Templates, OneIsBuiltFromAnotherAcrossBundles) {
  AddBundle("docs", {{"manual.txt", "Trim the wick."}});
  // "Top:Lamp#2" means the second Lamp of the child "Top", and "Docs:Manual" an asset of another
  // bundle.
  AddBundle("base", {{"Tower.json", R"({
    "Lamp": {"range": 4, "color": "#ff0000", "twin": "Top:Lamp#2", "manual": "Docs:Manual",
             "onLit": [{"target": "Top", "method": "Widen", "number": 2}]},
    "children": [{"name": "Top", "Transform": {"localRotation": [0, 0, -90]},
                  "Lamp": {}, "Lamp#2": {"range": 7}}]})"}});
  // The child "Top" is merged by name with the inherited one and keeps its rotation, while "Flag"
  // is new. The "@" makes `spare` point at the template itself, not at a copy.
  const auto sea = AddBundle("sea", {{"Beacon.json", R"({
    "from": "base:Tower", "layer": "Sea", "Lamp": {"range": 5, "spare": "@base:Tower"},
    "children": [{"name": "Top", "Transform": {"localPosition": [0, 3, 0]}}, {"name": "Flag"}]})"}});

  const auto beacon = Instantiate(sea->Load<ObjectTemplate>("beacon")->Root());
  const auto lamp = beacon->GetComponent<Lamp>();
  // Calls Widen with 2 on "Top", which takes the twin's range from 7 to 9.
  InvokeAll(lamp->onLit);

  EXPECT_EQ(beacon->name, "Beacon");
  EXPECT_EQ(lamp->range, 5);
  EXPECT_EQ(lamp->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(lamp->manual->text, "Trim the wick.");
  EXPECT_TRUE(lamp->spare->IsTemplate());
  EXPECT_EQ(lamp->twin->range, 9);
  // Up turned by -90 degrees is (1, 0, 0), and the position that Beacon adds lifts it by 3. The
  // two templates supply one half each.
  EXPECT_EQ(lamp->twin->GetTransform().TransformPoint(kUp), Vector3(1, 3, 0));
  // The reference leads into the new copy, not back to the template's own child.
  EXPECT_EQ(lamp->twin->Owner().Parent(), beacon.Get());
  // "Flag" names no layer and takes the one of its root.
  EXPECT_EQ(beacon->GetTransform().GetChild(1)->Owner().Layer(), Layers::Named("Sea"));
  // "docs" is used only through "base" and still counts as a dependency.
  EXPECT_THAT(sea->Dependencies(), testing::ElementsAre("base", "docs"));
}

TEST_F(Templates, MistakesNameTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "a"}, {"name": "b", "Lamp": {"range": "far"}}]})",
       "/Root.json: children[1].Lamp.range: expected a number, got text"},
      {R"({"Lantern": {}})", "Lantern: there is no such component"},
      {R"({"Lamp#2": {}, "Lamp": {}})", "Lamp#2: the components with lower numbers"},
      {R"({"Vector3": {}})", "Vector3: Vector3 is no component"},
      {R"({"Lamp": {"rang": 1}})", "Lamp.rang: Lamp stores no such field"},
      {R"({"Lamp": {"twin": "Top"}})", "Lamp.twin: there is no object \"Top\""},
      {R"({"Lamp": {"manual": "x"}})", "has no TextAsset \"x\""},
      {R"({"Lamp": {"onLit": [{"target": ".", "method": "Dim"}]}})", "onLit[0]: no component"},
      {R"({"children": [{"name": "a", "from": "Root"}]})", "Root.json is built from itself"},
  };
  for (const auto& [text, message] : cases) {
    // A plain reference for the lambda, as some compilers refuse to capture a structured binding.
    const auto& source = text;
    EXPECT_THAT([&] { Spawn(source); }, Fails(message));
  }
}

TEST_F(Templates, AChainOfThousandsIsOneErrorThatNamesItAndTheFrameGoesOn) {
  // Three ways to nest: the object itself, its child, and a child 90 levels down.
  const Link links[] = {
      [](const std::string& next) { return fmt::format(R"({{"from": "{}"}})", next); },
      [](const std::string& next) {
        return fmt::format(R"({{"children": [{{"name": "c", "from": "{}"}}]}})", next);
      },
      DeepChildFrom,
  };
  for (size_t i = 0; i < std::size(links); ++i) {
    const std::string name = fmt::format("chain{}", i);
    const auto bundle = AddBundle(name, Chain(5000, links[i]));
    EXPECT_FALSE(bundle->Load<ObjectTemplate>("T0"));
    // One line for the whole chain, which names the template that was asked for and not the one
    // where loading stopped.
    EXPECT_EQ(log.Take(LogLevel::Error, name + "/T0.json: "), 1) << name;
    // Its short end still loads, so the failure left no count of nested loads behind.
    EXPECT_TRUE(bundle->Load<ObjectTemplate>("T4996")) << name;
  }

  // A scene is read as a template is, also across bundles.
  AddBundle("port", {{"Deep.scene", R"({"children": [{"name": "c", "from": "chain1:T0"}]})"}});
  Scenes::Load("Deep", SceneMode::Additive);
  EXPECT_EQ(log.Take(LogLevel::Error, "loaded within one another"), 1);
  EXPECT_FALSE(Scenes::IsOpen("Deep"));
  // The world must still be able to run a frame after the failures.
  Step();
}

TEST_F(Templates, OneTallerThanAnyTreeUnderAParentIsRefused) {
  // T0 has six links of 90 levels, which makes 540 and is too deep. T1 has 450 and can still be
  // instantiated.
  const auto bundle = AddBundle("tall", Chain(7, DeepChildFrom));
  EXPECT_FALSE(bundle->Load<ObjectTemplate>("T0"));
  EXPECT_EQ(log.Take(LogLevel::Error, "tall/T0.json: objects are nested too deeply"), 1);
  EXPECT_TRUE(Instantiate(bundle->Load<ObjectTemplate>("T1")->Root()));
}

/// An empty object padded to `size` with blanks that do not shrink far, as honest text does not.
std::string PaddedObject(size_t size) {
  constexpr std::string_view kBlanks = " \t\n\r";
  std::string text = "{}";
  // The unsigned state wraps around, and its top two bits pick one of the four blanks. The low
  // bits of such a generator repeat after a few steps and would let the text shrink far more.
  for (uint32_t state = 1; text.size() < size; state = state * 1103515245 + 12345) {
    text += kBlanks[state >> 30];
  }
  return text;
}

TEST_F(Templates, OneTooLongToParseIsRefusedBeforeItIsParsed) {
  // The two files lie on either side of the bound: exactly 4194304 bytes are still parsed, one
  // more is not. The message below spells the numbers out, so it changes with the constant.
  const auto bundle =
      AddBundle("long", {{"Edge.json", PaddedObject(AssetBundle::kMaxJsonBytes)},
                         {"Over.json", PaddedObject(AssetBundle::kMaxJsonBytes + 1)}});
  EXPECT_TRUE(bundle->Load<ObjectTemplate>("Edge"));
  EXPECT_FALSE(bundle->Load<ObjectTemplate>("Over"));
  EXPECT_EQ(
      log.Take(LogLevel::Error,
               "long/Over.json: 4194305 bytes, more than the 4194304 that are parsed as JSON"),
      1);
}

TEST_F(Templates, ASingleSceneReplacesAllButWhatIsKept) {
  AddBundle("scenes", {{"Port.scene", R"({"children": [{"name": "new", "Probe": {}}]})"},
                       {"Pub.scene", R"({"children": [{"name": "pub"}]})"}});
  SceneObject::Create("kept")->KeepAcrossScenes();
  bool sawUnloading = false;
  // Each hook of "old" overwrites the flag, so what remains is the answer given during its
  // destruction.
  AddProbe("old")->inHook = [&](const std::string&) { sawUnloading = Scenes::IsUnloading(); };

  const auto loading = Scenes::LoadAsync("port", SceneMode::Single);
  EXPECT_FALSE(loading->IsDone());
  // The switch happens within this step, and the old scene is destroyed before the new objects
  // wake.
  Step();
  EXPECT_TRUE(loading->IsDone() && sawUnloading);
  EXPECT_THAT(Probe::Take(), testing::EndsWith("old.destroy new.wake new.enable "));

  Scenes::Load("Pub", SceneMode::Additive);
  EXPECT_TRUE(SceneObject::Find("pub"));
  Scenes::UnloadAsync("Pub");
  // A single load of a scene that does not exist is an error and clears nothing: "new" stays, and
  // "pub" goes only because of its own unload.
  Scenes::Load("Nowhere", SceneMode::Single);
  Step();
  EXPECT_EQ(log.Take(LogLevel::Error, "Nowhere"), 1);
  EXPECT_FALSE(SceneObject::Find("pub"));
  EXPECT_TRUE(SceneObject::Find("kept") && SceneObject::Find("new"));
}

}  // namespace
}  // namespace velkor
