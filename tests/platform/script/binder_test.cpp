/*
 * Exercises the binding layer between C++ and Lua from both sides. The fixture describes a small
 * component class to the shared module, and tests add further functions under Api before they run
 * their first script. RunLua then makes its assertions inside Lua, LuaError gives the text of an
 * expected failure, and the C++ side checks what the script left behind in native objects. The
 * later tests turn to the state itself: closing it, unwinding errors through native frames,
 * loading modules and ticking.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/live.h"
#include "platform/script/looper.h"
#include "platform/script/module.h"
#include "support/engine_test.h"

namespace kavo {
namespace {

using testing::HasSubstr;

// Both follows Right and so is 6. The gap after Left shows whether scripts get the real values or
// mere positions.
KAVO_ENUM(Side, Left, Right = 5, Both);

struct Door : engine::Component {
    // Stores its argument as well as judging it, so a test can tell from m_seconds which default
    // the binder passed.
    bool Open(float seconds) { return (m_seconds = seconds) > 0; }

    float m_seconds = 0;
    bool m_locked = false;
    Delegate<int32_t(std::string)> m_ask;
    Delegate<void(Ref<Node>)> m_on_open;
};
// Is not registered or bound anywhere, so an instance has to reach Lua through the binding of
// Door.
struct Hatch : Door {};

struct Named {
    virtual ~Named() = default;
    std::string m_name = "key";
};
struct Counted {
    virtual ~Counted() = default;
    int32_t m_count = 0;
};
// Named is the second base, so on common ABIs a Named pointer to a Key differs from the Key
// pointer itself. A binding that reused the address without converting it would read the wrong
// member.
struct Key : Counted, Named {};

class Binder : public test::EngineTest {
protected:
    Binder() {
        engine::RegisterClass<Door>("Door");
        m_module.Class<Door, engine::Component>("Town.Door")
            .Field("m_locked", &Door::m_locked)
            .Field("m_ask", &Door::m_ask)
            .Event("onOpen", &Door::m_on_open)
            .Method("Open", &Door::Open, 0.5f);
        m_module.Enum<Side>("Town.Door.Side");
    }

    Ref<Door> MakeDoor() {
        const Ref<Door> door = Node::Create("house")->AddComponent<Hatch>();
        Lua().SetGlobal("door", door);
        return door;
    }

    // Must stay declared before m_api, whose initializer uses it. Both are ready before the
    // constructor's body runs.
    script::Module& m_module = script::Bindings();
    script::NamespaceBuilder m_api = m_module.Namespace("Api");
};

TEST_F(Binder, SceneObjectsHaveOneProxyWithTheirBasesMembers) {
    const Ref<Door> door = MakeDoor();
    RunLua(R"(
        assert(rawequal(door, door.node:GetComponent("Door")) and door.name == "house" and door.unknown == nil)
        assert(Town.Door.Side.Both == 6 and door:Open())
        door.m_locked = true)");
    EXPECT_TRUE(door->m_locked);
    EXPECT_EQ(door->m_seconds, 0.5f);
    EXPECT_THAT(LuaError("door.unknown = 1"), HasSubstr("no field 'unknown'"));
    // The object before the colon counts as argument 1, so the text is argument 2. It is refused
    // although Lua itself would convert '1' to a number.
    EXPECT_THAT(LuaError("door:Open('1')"),
                HasSubstr("test:1: Town.Door.Open: bad argument #2: expected number, got string"));
    EXPECT_THAT(LuaError("door.Open(io.stdout)"), HasSubstr("bad argument #1: expected Town.Door"));

    // The script's global still refers to the proxy after the component is gone, so using it has
    // to raise an error instead of touching the dead object.
    DestroyNow(door);
    Step();
    EXPECT_THAT(LuaError("door:Open()"), HasSubstr("has been destroyed"));
    RunLua("assert(not Object.IsAlive(door))");
}

// One argument leaves the choice to its type: 2^40 is too wide for int32_t, 1.5 has a fraction,
// and a table with x is a vector while one with an element is a list. Two arguments fit both the
// pair of text and boolean and the function with three parameters, whose last one then takes its
// default of 3.
TEST_F(Binder, OverloadsAreChosenByCountThenByType) {
    m_api.Static("F", [](int32_t) { return "int"; })
        .Static("F", [](int64_t) { return "long"; })
        .Static("F", [](float) { return "float"; })
        .Static("F", [](std::string) { return "text"; })
        .Static("F", [](Vector3) { return "vector"; })
        .Static("F", [](std::vector<std::string>) { return "list"; })
        .Static("F", [](std::string, bool) { return "two"; })
        .Static("F", [](Ref<Node>, bool, int32_t) { return "defaults"; }, false, 3);
    RunLua(R"(
        for expected, arguments in pairs { int = {1}, long = {2^40}, float = {1.5}, text = {"1"},
                vector = {{x = 1}}, list = {{"a"}}, two = {"a", true}, defaults = {Node("n"), true} } do
            assert(Api.F(unpack(arguments)) == expected, expected)
        end)");
    EXPECT_THAT(LuaError("Api.F(print)"), HasSubstr("no overload takes (function)"));
}

TEST_F(Binder, AVectorCanBeADefault) {
    m_api.Static("Height", [](Vector3 up) { return up.y; }, Vector3(0, 2, 0));
    RunLua("assert(Api.Height() == 2 and Api.Height(nil) == 2 and Api.Height {y = 5, x = 0} == 5)");
}

// Reference parameters come back after the return value, in their order. They can also be passed
// in: without an argument tens starts at 0 and ends at 4, with 100 it ends at 104.
TEST_F(Binder, OutParametersAreFurtherResults) {
    m_api.Static("Split", [](int32_t value, int32_t& tens, std::string& text) {
        tens += value / 10;
        text = "done";
        return true;
    });
    RunLua(R"(
        local ok, tens, text = Api.Split(42)
        assert(ok and tens == 4 and text == "done")
        assert(select(2, Api.Split(42, 100, nil)) == 104))");
}

// A Lua number is a double and holds whole numbers exactly only up to 2^53. Near
// 1234567890123456789 neighbouring doubles are 256 apart, so adding 1 would be lost; such values
// therefore travel as text or as an integer object with its own arithmetic. NaN becomes 0, and
// dividing by zero is an error instead of infinity.
TEST_F(Binder, WideIntegersStayExact) {
    m_api.Static("Id", [](int64_t id) { return id; }).Static("Unsigned", [](uint64_t id) { return id; });
    RunLua(R"(
        assert(Api.Id(2^53) == 2^53 and Api.Id(0/0) == 0)
        local id = Api.Id("1234567890123456789")
        assert(tostring(id + 1) == "1234567890123456790" and "#" .. id == "#1234567890123456789")
        assert(Api.Id(id) == id and id < id + 1 and (id + 5) - id == 5 and id % 10 == 9)
        assert(tostring(Api.Unsigned("18446744073709551615")) == "18446744073709551615"))");
    EXPECT_THAT(LuaError("return Api.Id('1234567890123456789') / 0"), HasSubstr("division by zero"));
}

struct Singleton {
    static int32_t Count() { return 3; }
};
struct Manager : Singleton {
    Manager() = default;
};

// A constructor builds the class it was bound for, so an inherited New would give a Singleton
// under the name of Manager. Manager has a default constructor in C++, but without a Constructor
// call scripts do not see it.
TEST_F(Binder, DerivedClassesInheritStaticFunctionsButNotTheConstructor) {
    m_module.Class<Singleton>("Singleton").Constructor<>().Static("Count", &Singleton::Count);
    m_module.Class<Manager, Singleton>("Manager");
    RunLua(R"(
        assert(Manager.Count() == 3 and Singleton.Count() == 3)
        assert(Singleton.New() ~= nil and Manager.New == nil))");
}

TEST_F(Binder, LiveMapsTakeTextOr64BitKeys) {
    // Static storage lets the lambda below name the map without capturing it, and keeps it in
    // place for as long as a script may hold a live view.
    static OrderedMap<int64_t, std::string> wide;
    wide.Set(int64_t{1} << 60, "far");
    wide.Set(7, "near");
    m_api.Static("Wide", [] { return script::Live<OrderedMap<int64_t, std::string>>::Of(wide); });
    // Text reaches the key 2^60, and the element of Keys can be used as an index again. Entries
    // keep the order in which they were set, so Keys[0] is the far one.
    RunLua(R"(
        local map = Api.Wide()
        assert(map.Count == 2 and map[7] == "near" and map["1152921504606846976"] == "far")
        assert(map[map.Keys[0]] == "far" and map:ContainsKey(7) and not map:ContainsKey(8) and map[8] == nil))");
    wide.Set(8, "new");
    RunLua("assert(Api.Wide()[8] == 'new')");
}

// Lists count from 0 in scripts, and reading past their end raises an error, whereas a missing map
// key gives nil. The nested List call shows that a returned proxy is accepted where a table is.
// Params turns the key 1 into the text "1" but keeps the nested table itself, and Bytes carries
// zero bytes through in both directions.
TEST_F(Binder, CollectionsComeFromTablesAndReturnAsProxies) {
    m_api.Static("List", [](std::vector<int32_t> list) { return list; })
        .Static("Map", [](OrderedMap<int32_t, std::string> map) { return map; })
        .Static("Params", [](Params params) { return params; })
        .Static("Bytes", [](Bytes bytes) { return bytes + '\0'; });
    RunLua(R"(
        local list = Api.List(Api.List {4, 5})
        assert(list.Count == 2 and list.Length == 2 and list[0] == 4 and not pcall(function() return list[2] end))
        local map = Api.Map {[7] = "seven"}
        assert(map.Count == 1 and map[7] == "seven" and map.Keys[0] == 7 and map[8] == nil)
        local data = {}
        local params = Api.Params {data = data, [1] = Vector2(1, 2)}
        params.more = true
        assert(params.data == data and params["1"].y == 2 and Api.Params(params).more and Api.Params(nil) == nil)
        assert(Api.Bytes("\0\255") == "\0\255\0"))");
}

TEST_F(Binder, SharedObjectsKeepTheirIdentityAndClass) {
    m_module.Class<Named>("Named").Field("name", &Named::m_name);
    m_module.Class<Key, Named>("Key").Constructor<>().Field("count", &Key::m_count);
    // The function sees only a Named, yet the script must get back the very proxy it passed, with
    // the count field of Key still on it.
    m_api.Static("Same", [](std::shared_ptr<Named> named) { return named; });
    RunLua(R"(
        local key = Key()
        key.count = 3
        assert(rawequal(Api.Same(key), key) and key.name == "key" and key.count == 3 and Key.New() ~= key)
        assert(not pcall(Api.Same, nil)))");
}

TEST_F(Binder, ValuesAreCopied) {
    // Reading localPosition yields a copy, so setting its x to 9 leaves the node at 1. The
    // arithmetic uses the changed copy: 2 * (9, 2, 0) - (1, 1, 1) = (17, 3, -1). The z missing
    // from the table counts as 0.
    RunLua(R"(
        local node = Node("n")
        node.localPosition = {x = 1, y = 2}
        local position = node.localPosition
        position.x = 9
        assert(node.localPosition == Vector3(1, 2, 0) and 2 * position - Vector3.one == Vector3(17, 3, -1))
        assert(Quaternion.Euler(0, 90, 0) * Vector3(0, 0, 1) == Vector3(1, 0, 0) and Color(1, 0, 0).a == 1)
        assert(tostring(StringBuilder():Append("a"):Append(1)) == "a1"))");
}

TEST_F(Binder, DelegatesAndEventsTakeFunctions) {
    const Ref<Door> door = MakeDoor();
    // Remove has to recognise the same Lua function that Add was given, so only the second
    // listener is left to write "2". Reading m_ask back likewise gives string.len itself, not a
    // wrapper.
    RunLua(R"(
        heard = ""
        local function first(node) heard = heard .. node.name end
        door.onOpen:Add(first)
        door.onOpen:Add(function() heard = heard .. "2" end)
        door.onOpen:Remove(first)
        door.m_ask = string.len
        assert(door.m_ask == string.len))");
    door->m_on_open(door->GetNode());
    EXPECT_EQ(RunLua("return heard"), Value("2"));
    EXPECT_EQ(door->m_ask("four"), 4);

    door->m_ask = [](const std::string& text) { return CountOf(text) * 2; };
    RunLua("assert(door.m_ask('ab') == 4); door.m_ask = nil");
    EXPECT_FALSE(door->m_ask);
}

TEST_F(Binder, ACallbackOfAClosedStateIsNotInstalled) {
    const Ref<Door> door = MakeDoor();
    RunLua("door.m_ask = function() error('called') end");
    // Closing the state leaves the component alive with a delegate whose function is gone. The
    // delegate must then count as empty and return 0 instead of calling into the closed state, and
    // a new state must read it as nil.
    m_lua.reset();
    EXPECT_FALSE(door->m_ask);
    EXPECT_EQ(door->m_ask("anyone"), 0);
    MakeDoor();
    Lua().SetGlobal("old", door);
    RunLua("assert(old.m_ask == nil)");
}

TEST_F(Binder, AStateMayBeClosedFromInsideItsOwnCall) {
    // The script drops the fixture's state while it is itself running in it. The call still has to
    // finish and deliver its result; afterwards the function handle is stale.
    m_api.Static("Close", [this] { m_lua.reset(); });
    const script::Function work(RunLua("return function() Api.Close() return ('x'):rep(3) end"));
    EXPECT_THAT(work.Call(), testing::ElementsAre(Value("xxx")));
    EXPECT_TRUE(work.IsStale());
}

TEST_F(Binder, ErrorsUnwindNativeFramesEvenInCoroutines) {
    const auto witness = std::make_shared<int>();
    // The capture is by reference so that the bound function adds no owner of its own. Only held
    // does, once per native frame, so a final count of 1 shows that each error ran the destructors
    // on its way out.
    m_api.Static("Through", [&witness](Action callback) {
        const std::shared_ptr<int> held = witness;
        callback();
    });
    RunLua(R"(
        local ok, message = coroutine.wrap(function()
            Api.Through(collectgarbage)
            return pcall(Api.Through, function() Api.Through(function() error("deep") end) end)
        end)()
        assert(not ok and message:find("deep"))
        local function endless() Api.Through(endless) end
        assert(not pcall(endless)))");
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Binder, ErrorsNameTheScriptsOwnLineAndTheirStackStartsThere) {
    static float s_speed = 0;
    m_api.StaticField("speed", &s_speed).Static("Through", [](Action callback) { callback(); });
    RunLua(R"(
        function inner() local none = nil; return none.x end
        function outer()
            inner()
        end)");
    std::string message;
    try {
        Lua().GetFunction("outer").Call();
    } catch (const script::ScriptError& error) {
        message = error.what();
    }
    EXPECT_THAT(message, HasSubstr("stack traceback:\n\ttest:2: in function"));
    EXPECT_THAT(message, HasSubstr("\n\ttest:4: in function"));
    try {
        Lua().GetFunction("inner").Call();
    } catch (const script::ScriptError& error) {
        message = error.what();
    }
    EXPECT_THAT(message, HasSubstr("stack traceback:\n\ttest:2: in function"));

    // A setter's place is the assignment's, not the binder's; an error that passed through native code keeps its own.
    EXPECT_THAT(LuaError("local x = 1\nApi.speed = 'up'"), testing::StartsWith("test:2: Api.speed: bad argument"));
    EXPECT_THAT(LuaError("local x = 1\nApi.Through(function()\n error('deep')\nend)"),
                testing::StartsWith("test:3: deep\n"));
}

TEST_F(Binder, NilIsTakenForTextListFunctionAndBooleanParameters) {
    // Starts with a text the function cannot produce, so a call that never arrived would show.
    std::string taken = "unset";
    m_api.Static("Take", [&taken](std::string text, std::vector<int32_t> list, Action done, bool flag) {
        taken = fmt::format("'{}' {} {} {}", text, list.size(), static_cast<bool>(done), flag);
    });
    RunLua("Api.Take(nil, nil, nil, nil)");
    EXPECT_EQ(taken, "'' 0 false false");
    EXPECT_THAT(LuaError("Api.Take('a', {}, nil, 1)"), HasSubstr("bad argument #4"));
}

// The loader returns the same broken source for any name. The message must begin with the path
// made from the module's name, with no position of the requiring script before it.
TEST_F(Binder, AModulesSyntaxErrorNamesItsFileAlone) {
    struct Loader : script::FileLoader {
        std::optional<Bytes> ReadFile(std::string_view) override { return std::optional<Bytes>("local = 1"); }
        std::string FindFileError(std::string_view) override { return ""; }
    };
    m_lua = std::make_shared<script::State>(std::make_shared<Loader>());
    EXPECT_THAT(LuaError("require 'core.json'"), testing::StartsWith("core/json.lua:1: "));
}

// The loader is asked for "a/b" when a script requires 'a.b', and it knows no other name, so lpeg,
// socket and mime must come from the state itself. A path with a missing middle part gives an
// empty function, not an error. The looper calls the global Update in each frame: two frames of
// 0.25 make 0.5.
TEST_F(Binder, TheStateLoadsThroughItsLoaderAndIsTickedByTheLooper) {
    struct Loader : script::FileLoader {
        std::optional<Bytes> ReadFile(std::string_view name) override {
            return name == "a/b" ? std::optional<Bytes>("A = {B = {C = function(x) return 1, x, 3 end}}")
                                 : std::nullopt;
        }
        std::string FindFileError(std::string_view) override { return " (looked everywhere)"; }
    };
    m_lua = std::make_shared<script::State>(std::make_shared<Loader>());
    RunLua("require 'a.b'; assert(lpeg.P('a'):match('a') and require('socket.core').tcp and require('mime.core').b64)");
    EXPECT_THAT(Lua().GetFunction("A.B.C").Call("two"), testing::ElementsAre(Value(1.0), Value("two"), Value(3.0)));
    EXPECT_FALSE(Lua().GetFunction("A.X.C"));
    EXPECT_THAT(LuaError("require 'none'"), HasSubstr("looked everywhere"));

    RunLua("passed = 0; function Update(delta) passed = passed + delta end");
    Node::Create("host")->AddComponent<script::Looper>()->SetState(m_lua);
    Step(2, 0.25);
    EXPECT_EQ(RunLua("return passed"), Value(0.5));
}

}  // namespace
}  // namespace kavo
