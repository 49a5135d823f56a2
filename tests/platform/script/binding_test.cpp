/*
 * Binds described C++ types to a Lua state and checks both directions of the traffic between them.
 * The fixture registers the types, binds them, and has a script create the component `bird`, which
 * the tests then reach from Lua by its global and from C++ by a reference. Most tests run short
 * scripts from a table, each of which returns true or fails with an expected message. The rest
 * cover lifetimes: destroyed objects, shared records, map views, callbacks, and a state that
 * closes while it is running.
 */
#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "platform/script/lua_state.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

enum class Mood { Calm = 3 };

void Describe(TypeBuilder<Mood>& type) {
  type.Value("Calm", Mood::Calm);
}

struct Note {
  static void Describe(TypeBuilder<Note>& type) { type.Field<&Note::text>("text", Scripted); }
  virtual ~Note() = default;

  std::string text;
};

struct Order : Note {
  static void Describe(TypeBuilder<Order>& type) {
    // A script's constructor takes the fields of the base first: Order('go', {{1, 2, 3}}) gives
    // the text, then the points.
    type.Base<Note>().Field<&Order::points>("points", Scripted);
  }

  std::vector<Vector3> points;
};

/// Its members' names are longer than Lua interns.
struct Logbook {
  // The names have 41 and 42 characters. Lua keeps one copy of a string only up to 40, so an equal
  // key may lie at another address and has to be compared by content.
  static void Describe(TypeBuilder<Logbook>& type) {
    type.Field<&Logbook::entries>("entriesWrittenSinceTheShipLeftItsHomePort", Scripted)
        .Method<&Logbook::Count>("countTheEntriesWrittenSinceTheShipLeftPort", Scripted);
  }
  virtual ~Logbook() = default;
  int64_t Count() const { return entries; }

  int64_t entries = 0;
};

/// A field and a method that share one name, longer than Lua interns.
struct Ledger {
  static void Describe(TypeBuilder<Ledger>& type) {
    type.Field<&Ledger::total>("theTotalOfEveryEntryWrittenInTheLedgerSoFar", Scripted)
        .Method<&Ledger::Total>("theTotalOfEveryEntryWrittenInTheLedgerSoFar", Scripted);
  }
  virtual ~Ledger() = default;
  int64_t Total() const { return total; }

  int64_t total = 0;
};

// Having a virtual destructor and data, it takes the front of a `Parrot` and pushes the
// `Component` part to another address. A binding that mixed up the two pointers without adjusting
// them would read the wrong bytes.
struct Padding {
  virtual ~Padding() = default;
  long unused[3] = {};
};

/// Its described base is not its first.
class Parrot : public Padding, public Component {
 public:
  static void Describe(TypeBuilder<Parrot>& type) {
    // The three `Talk` overloads share one name and are told apart by the arguments of the call.
    // `Fly` names its parameters, so its errors say "argument height (2)" where those of `Perch`
    // say "argument 1". `__index` answers reads of keys that no member has.
    type.Base<Component>()
        .Field<&Parrot::favourite>("favourite", Scripted)
        .Field<&Parrot::age>("age", Scripted)
        .Field<&Parrot::color>("color", Scripted)
        .Field<&Parrot::words>("words", Scripted)
        .Field<&Parrot::note>("note", Scripted)
        .Field<&Parrot::onTalk>("onTalk", Scripted)
        .Field<&Parrot::landed>("landed", Scripted)
        .Method<Overload<int>(&Parrot::Talk)>("Talk", Scripted)
        .Method<Overload<float>(&Parrot::Talk)>("Talk", Scripted)
        .Method<Overload<const std::string&, bool>(&Parrot::Talk)>("Talk", Scripted)
        .Method<&Parrot::Perch>("Perch", Scripted)
        .Method<&Parrot::Fly>("Fly", Scripted, {"to", "height"})
        .Method<&Parrot::Grow>("Grow", Scripted)
        .Method<&Parrot::Flap>("Flap", Scripted)
        .Method<&Parrot::Look>("__index", Scripted);
  }

  std::string Talk(int) { return "int"; }
  std::string Talk(float) { return "float"; }
  // Calls the listener if one is set and otherwise returns the text as it came, which lets tests
  // send a string through C++ and back.
  std::string Talk(const std::string& text, bool) { return onTalk ? onTalk(text) : text; }
  void Perch(Transform& on) { GetTransform().SetParent(on); }
  void Fly(Transform& to, int64_t height) {
    Perch(to);
    age = height;
  }
  std::string Look(const std::string& key) { return "no " + key; }
  // `high` may be left out or nil, which gives z = 0; `strength` and `times` may not.
  Vector3 Flap(float strength, int times, std::optional<bool> high) {
    return Vector3(strength, static_cast<float>(times), high.value_or(false) ? 1.0f : 0.0f);
  }
  Routine Grow() {
    co_await NextFrame();
    ++age;
  }

  // A static member, which scripts reach through the class as Parrot.favourite.
  static inline Ref<Parrot> favourite;
  int64_t age = 0;
  Color color;
  OrderedMap<std::string, int> words;
  std::shared_ptr<Note> note;
  std::function<std::string(const std::string&)> onTalk;
  Event<Transform&, int> landed;
};

class Binding : public WorldTest {
 protected:
  Binding() {
    // Types have to be registered before `BindAll`, and bound before the script can name `Parrot`.
    types.Add<Parrot, Order, Mood>();
    lua->BindAll(types);
    lua->Run("bird = SceneObject('Polly'):AddComponent(Parrot)");
    bird = lua->Global("bird").As<Ref<Parrot>>();
  }

  std::unique_ptr<LuaState> lua = std::make_unique<LuaState>();
  Ref<Parrot> bird;
};

TEST_F(Binding, ValuesCrossUnchanged) {
  // 1 << 60 | 1 needs more than the 53 bits of a double, so it survives only as an integer. The
  // string holds a zero byte and one that is not UTF-8, so its length must travel with it. The
  // rawequal checks ask for the very same Lua value each time an object crosses, and `points` is
  // reachable through a field of type `Note` because the record's actual type counts.
  for (const char* check : {
           "bird.age = 1 << 60 | 1; return bird.age == 1 << 60 | 1",
           "return bird:Talk('a\\0\\255', true) == 'a\\0\\255'",
           "return bird:Talk(2) == 'int' and bird:Talk(2.5) == 'float'",
           "bird.color = '#00ff00'; return bird.color == Color(0, 1, 0, 1)",
           "return -Vector3(1, 2, 3) * 2 == 2 * Vector3(-1, -2, -3) and Vector2(1, 2) ~= "
           "bird.color",
           "bird.transform.position = {y = 2}; return tostring(bird.transform.position) == "
           "'Vector3(0, 2, 0)'",
           "return Mood.Calm == 3 and bird.cracker == 'no cracker'",
           "Parrot.favourite = bird; return rawequal(Parrot.favourite, bird)",
           "return rawequal(bird.transform:GetComponent('Parrot'), bird) and bird.enabled",
           "bird.note = Order('go', {{1, 2, 3}}); return bird.note.points[1].z == 3",
           "return bird.transform.parent == nil",
       }) {
    EXPECT_TRUE(lua->Run(check).As<bool>()) << check;
  }
}

TEST_F(Binding, AClassIsNoValueOfItself) {
  // A plain table such as {y = 2} does pass for a vector, so the class itself has to be told apart
  // from one.
  for (const char* script : {"bird.transform.position = Vector2",
                             "bird.transform.position = Vector3", "bird.color = Color"}) {
    EXPECT_THAT([&] { lua->Run(script); }, Fails("the value: expected")) << script;
  }
}

TEST_F(Binding, BadUseIsALuaErrorThatNamesTheMember) {
  lua->CompileTrusted("stdout = io.stdout", "tool").Call();  // A userdata of no bound type.
  lua->Run("dead = SceneObject('Dead').transform; dead.sceneObject:Destroy()");
  // The destruction takes effect in this step, while the script's `dead` goes on naming the
  // object.
  Step();
  // A message gives the place in the script, the member, the argument and what was found there.
  // Exceptions thrown inside a C++ method, as when Polly is put under itself, reach the script the
  // same way.
  const std::pair<const char*, const char*> cases[] = {
      {"bird:Perch(nil)", "text:1: Parrot.Perch: argument 1: expected Transform, got nil"},
      {"bird:Fly(nil, 2)", "text:1: Parrot.Fly: argument to (1): expected Transform, got nil"},
      {"bird:Fly(SceneObject('Nest').transform, 'up')",
       "Parrot.Fly: argument height (2): expected integer, got"},
      {"bird:Perch(dead)", "got a destroyed Transform"},
      {"bird:Perch(bird)", "expected Transform, got Parrot"},
      {"bird:Perch(stdout)", "got userdata"},
      {"bird:Perch(bird.transform, 1)", "expected 1 arguments, got 2"},
      {"bird.Perch(Parrot, bird.transform)", "expected to be called on a Parrot, got the class"},
      {"bird:Perch(bird.transform)", "Parrot.Perch: Polly cannot be put under itself"},
      {"bird.age = 0/0", "Parrot.age: the value: expected integer"},
      {"bird.transform = nil", "Parrot.transform cannot be assigned"},
      {"return dead.position", "Transform.position: the object was destroyed"},
      {"return bird.transform.wing", "Transform has no member wing"},
      {"bird.transform:GetChild(0)", "Transform.GetChild: Polly has 0 children"},
      {"bird.transform.position = {q = 1}", "expected Vector3"},
      {"bird.sceneObject:AddComponent(Time)", "Time is no component"},
  };
  for (const auto& [script, message] : cases) {
    // Not every compiler lets a lambda capture a structured binding, so a plain reference is
    // captured instead.
    const auto& source = script;
    EXPECT_THAT([&] { lua->Run(source); }, Fails(message));
  }
}

// Members are found by the Lua string of their name where Lua keeps one string for each name.
TEST_F(Binding, AnyKeyFindsWhatTheMembersTableHasUnderIt) {
  lua->Bind(TypeOf<Logbook>());
  // Keys that are numbers reach `Look` as text, 2.5 as "2.5". Methods come back as the same
  // function on each read.
  for (const char* check : {
           "local log = Logbook(); log.entriesWrittenSinceTheShipLeftItsHomePort = 2; "
           "return log:countTheEntriesWrittenSinceTheShipLeftPort() == 2",
           "return rawequal(bird.Talk, bird.Talk) and bird.Talk ~= bird.Flap and bird.age == 0",
           "return bird[1] == 'no 1' and bird[2.5] == 'no 2.5'",
       }) {
    EXPECT_TRUE(lua->Run(check).As<bool>()) << check;
  }
  // `Look` serves reads only: bird[1] can be read but not assigned. The long name with an added
  // "s" must not match on its beginning.
  const std::pair<const char*, const char*> cases[] = {
      {"bird.Talk = 1", "Parrot.Talk cannot be assigned"},
      {"bird[1] = 1", "Parrot has no member 1"},
      {"return Logbook().entriesWrittenSinceTheShipLeftItsHomePorts", "Logbook has no member"},
      {"Mood.Calm = 4", "Mood.Calm cannot be assigned"},
  };
  for (const auto& [script, message] : cases) {
    const auto& source = script;
    EXPECT_THAT([&] { lua->Run(source); }, Fails(message)) << script;
  }
}

// A name described twice leaves a string of it behind, which the collector frees and another
// string may take the place of: no such string finds a member.
TEST_F(Binding, AStringOfNoMemberFindsNoneWhereAnotherOnceLay) {
  // Field and method are described under the same name of 43 characters. The script's first call
  // works, so the method, described last, is what the name finds.
  lua->Bind(TypeOf<Ledger>());
  // After the collections, 7000 keys of digits are made, some exactly as long as the name, so that
  // one may land where a freed string lay. Reading and writing each must fail with its own key in
  // the message; the script returns the first that does not, or 'none'.
  const auto unfound = lua->Run(R"(
    local ledger = Ledger()
    assert(ledger:theTotalOfEveryEntryWrittenInTheLedgerSoFar() == 0)
    collectgarbage(); collectgarbage()
    for i = 1, 1000 do
      for _, width in ipairs({40, 41, 43, 44, 48, 56, 64}) do
        local key = string.format('%0' .. width .. 'd', i)
        local problem = 'Ledger has no member ' .. key
        local ok, message = pcall(function() return ledger[key] end)
        if ok or not message:find(problem, 1, true) then return key .. ': ' .. tostring(message) end
        ok, message = pcall(function() ledger[key] = 1 end)
        if ok or not message:find(problem, 1, true) then return key .. ' = ' .. tostring(message) end
      end
    end
    return 'none')");
  EXPECT_EQ(unfound.As<std::string>(), "none");
}

// Calls with numbers only and vectors set straight from their boxes take a shorter way in.
TEST_F(Binding, NumbersAndVectorsGoInAsAnyValue) {
  // A fraction given for an int is cut off, 2.75 to 2, and missing or nil components are 0.
  // Assigning a vector copies it: setting v.x = 5 afterwards does not move the bird. Only NaN
  // differs from itself, which is how v.x is checked.
  for (const char* check : {
           "return bird:Flap(1.5, 2) == Vector3(1.5, 2, 0) and bird:Flap(1, 2, true).z == 1",
           "return bird:Flap(1, 2.75).y == 2 and bird:Flap(1, 2, nil) == Vector3(1, 2)",
           "return Vector3(1, nil, 3) == Vector3(1, 0, 3) and Vector3().x == 0",
           "local v = Vector3(1, 2, 3); bird.transform.localPosition = v; v.x = 5; "
           "return bird.transform.localPosition == Vector3(1, 2, 3)",
           "bird.transform.localPosition = Vector2(4, 5); "
           "return bird.transform.localPosition == Vector3(4, 5, 0)",
           "local v = Vector3(0 / 0, -1 / 0, 7); return v.x ~= v.x and v.y == -math.huge",
           "return Vector3(nil, 2).y == 2 and Vector3(nil, 2).x == 0 and Vector3(3).z == 0",
       }) {
    EXPECT_TRUE(lua->Run(check).As<bool>()) << check;
  }

  // Keeps both a component and a transform of the dead object, to try a method call on the one and
  // a field assignment on the other.
  lua->Run(
      "dead = SceneObject('Dead'):AddComponent(Parrot); deadPlace = dead.transform; "
      "dead.sceneObject:Destroy()");
  Step();
  // Called with a dot, bird.Flap(1, 2, 3) takes 1 for the object. The count of arguments leaves
  // the object out, so four values after a colon are "expected 3, got 4".
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"bird:Flap('hard', 2)", "Parrot.Flap: ", "expected number, got text"},
      {"bird:Flap(1, nil)", "Parrot.Flap: ", "expected integer, got nil"},
      {"bird:Flap(1)", "Parrot.Flap: ", "expected integer, got nil"},
      {"bird:Flap(1, 2, 3)", "Parrot.Flap: ", "expected boolean or nil, got 3"},
      {"bird:Flap(1, 2, false, 4)", "Parrot.Flap: ", "expected 3 arguments, got 4"},
      {"dead:Flap(1, 2)", "Parrot.Flap: ", "called on a Parrot, got a destroyed Parrot"},
      {"bird.Flap(1, 2, 3)", "Parrot.Flap: ", "called on a Parrot, got 1"},
      {"return Vector3('x')", "Vector3.new: ", "expected number or nil, got text"},
      {"return Vector3(1, 2, 'z')",
       "Vector3.new: ", "argument z (3): expected number or nil, got text"},
      {"return Vector3(1, 2, 3, 4)", "Vector3.new: ", "expected 3 arguments, got 4"},
      {"deadPlace.localPosition = Vector3()", "Transform.localPosition: ", "destroyed"},
      {"bird.transform.localPosition = Color()",
       "Transform.localPosition: ", "the value: expected Vector3, got Color"},
      {"bird.transform.localPosition = nil",
       "Transform.localPosition: ", "expected Vector3, got nil"},
  };
  for (const auto& [source, member, problem] : cases) {
    const auto& script = source;
    // The script runs twice so that member and problem are matched separately, whatever stands
    // between them.
    EXPECT_THAT([&] { lua->Run(script); }, Fails(member)) << script;
    EXPECT_THAT([&] { lua->Run(script); }, Fails(problem)) << script;
  }
}

TEST_F(Binding, FunctionsServeAsCallbacksAndListeners) {
  // The talk callback clears the field it is being called through, and must still live long enough
  // to return its text.
  lua->Run(R"(
    bird.onTalk = function(text) bird.onTalk = nil; return text .. '!' end
    id = bird.landed:AddListener(function(on, times) bird.age = times; where = on end)
    bird:StartRoutine(bird:Grow()))");
  EXPECT_EQ(bird->Talk("hi", true), "hi!");
  EXPECT_FALSE(bird->onTalk);

  bird->landed(bird->GetTransform(), 4);
  lua->Run("assert(where == bird.transform); bird.landed:RemoveListener(id)");
  bird->landed(bird->GetTransform(), 9);
  Step();
  // The listener set 4 and was gone before the 9; the routine then added 1 in the step. A listener
  // still attached would have led to 10.
  EXPECT_EQ(bird->age, 5);

  lua->Run("bird.onTalk = function() error('squawk') end");
  // The error passes from Lua through the C++ `Talk` and out through Lua again.
  EXPECT_THAT([&] { lua->Run("bird:Talk('', true)"); }, Fails("squawk"));
}

TEST_F(Binding, ASharedRecordLivesAsLongAsLuaKeepsIt) {
  // The weak pointer watches the record without keeping it alive, so it shows when Lua lets go of
  // the last share.
  const std::weak_ptr<Note> note = bird->note = std::make_shared<Order>();
  lua->Run("kept = bird.note; bird.note = nil; collectgarbage(); assert(#kept.points == 0)");
  EXPECT_FALSE(note.expired());
  lua->Run("kept = nil; collectgarbage()");
  EXPECT_TRUE(note.expired());
}

TEST_F(Binding, HeldFunctionsGoInertWhenTheStateClosesEvenInMidCall) {
  bird->onTalk = [&](const std::string&) {
    // Closes the state while its own function is still on the stack, waiting for this callback to
    // return.
    lua.reset();
    return "closed";
  };
  const ScriptValue function = lua->Run("return function() return bird:Talk('', true) end");
  EXPECT_EQ(function.Call<std::string>(), "closed");
  EXPECT_FALSE(function);
  // Calling a function whose state is gone does nothing and gives an empty result.
  EXPECT_EQ(function.Call<std::string>(), "");
}

TEST_F(Binding, AMapFieldIsALiveView) {
  // The last assignment gives the map a view of itself, so emptying the target before reading the
  // source would lose both words.
  lua->Run("bird.words = {ahoy = 1}; words = bird.words; words.rum = 2; bird.words = words");
  bird->words["gold"] = 3;
  const auto walked = lua->Run(R"(
    local text = #words .. tostring(words.tea)
    for word, count in pairs(words) do text = text .. word .. count; words[word] = nil end
    return text)");
  // The size 3, then nil for a missing word, then the pairs in the order they were added. Removing
  // each word during the walk must not upset it.
  EXPECT_EQ(walked.As<std::string>(), "3nilahoy1rum2gold3");
  EXPECT_TRUE(bird->words.empty());

  Destroy(bird);
  Step();
  EXPECT_THAT([&] { lua->Run("return words.rum"); }, Fails("its owner was destroyed"));
}

TEST_F(Binding, ScriptsSeeOnlyTheNameOfAMetatable) {
  // The value is a string in each case, so a script never gets hold of the table that steers a
  // bound type.
  for (const char* value : {"Parrot", "bird", "bird:Grow()", "bird.words"}) {
    const std::string source = fmt::format("return type(getmetatable({}))", value);
    EXPECT_EQ(lua->Run(source).As<std::string>(), "string") << value;
  }
}

TEST_F(Binding, RequireAsksTheLoader) {
  lua->SetLoader([](const std::string& name) {
    return name == "ui/login" ? std::optional<std::string>("return 7") : std::nullopt;
  });
  // `require` can return a second value, and the parentheses keep only the first.
  EXPECT_EQ(lua->Run("return (require 'ui/login')").As<int>(), 7);
  EXPECT_THAT([&] { lua->Run("require 'gone'"); }, Fails("module 'gone' not found"));
}

}  // namespace
}  // namespace velkor
