/*
 * Sets the engine's frame and script-call costs beside bare equivalents. Frame/components runs
 * frames over 1,000 updating and 10,000 idle components, while Frame/plain_calls makes 1,000
 * virtual calls through a vector. LuaCall/bound calls a C++ method from a Lua loop through the
 * script bindings, and LuaCall/by_hand runs the same loop against a function registered directly
 * with the Lua API.
 */
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "platform/script/module.h"
#include "platform/script/state.h"
#include "support.h"

namespace kavo {
namespace {

constexpr int kUpdating = 1000;
constexpr int kIdle = 10000;

struct Counter : engine::Component {
    void OnUpdate() override { ++m_count; }
    void Add(std::string_view text) { m_count += text.size(); }

    size_t m_count = 0;
};
struct Idle : engine::Component {};

void FrameComponents(benchmark::State& state) {
    bench::StartEngine();
    const Ref<Node> root = Node::Create("bench");
    for (int i = 0; i < kUpdating + kIdle; ++i) {
        const Ref<Node> node = Node::Create("node", root);
        // 1 + 10000 / 1000 = 11, so nodes 0, 11, 22 up to 10989 get a Counter: 1,000 of them, with
        // the idle ones spread between.
        if (i % (1 + kIdle / kUpdating) == 0)
            node->AddComponent<Counter>();
        else
            node->AddComponent<Idle>();
    }
    // One frame runs ahead of the count, so that first-frame allocations stay out of it.
    bench::RunFrame();
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        bench::RunFrame();
    const uint64_t allocations = bench::AllocationCount() - before;
    // This is the total over all iterations, not a figure per frame.
    state.counters["allocations"] = static_cast<double>(allocations);
    DestroyNow(root);
}
BENCHMARK(FrameComponents)->Name("Frame/components");

void FramePlainCalls(benchmark::State& state) {
    struct Base {
        virtual ~Base() = default;
        virtual void Update() = 0;
    };
    struct Plain : Base {
        void Update() override { ++m_count; }
        size_t m_count = 0;
    };
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < kUpdating; ++i)
        objects.push_back(std::make_unique<Plain>());
    for (auto _ : state) {
        // Keeps the compiler from treating the objects as known and folding the virtual calls
        // away.
        benchmark::DoNotOptimize(objects);
        for (const auto& object : objects)
            object->Update();
    }
}
BENCHMARK(FramePlainCalls)->Name("Frame/plain_calls");

constexpr int kCallsPerLoop = 10000;
constexpr const char* kLoop = "local counter, calls = ... for i = 1, calls do counter:Add('text') end";

void LuaCallBound(benchmark::State& state) {
    bench::StartEngine();
    // Google Benchmark may call this function several times while it settles the iteration count,
    // but the class is to be registered once.
    if (!script::Bindings().Find(typeid(Counter)))
        script::Bindings().Class<Counter, engine::Component>("Counter").Method("Add", &Counter::Add);
    script::State lua;
    const script::Function loop(lua.DoString(fmt::format("return function(...) {} end", kLoop)).at(0));
    const Ref<Counter> counter = Node::Create("bench")->AddComponent<Counter>();
    // Each pass counts as 10,000 iterations, so the reported time is per call of Add, with the
    // entry into Lua spread over them.
    while (state.KeepRunningBatch(kCallsPerLoop))
        loop.Call(counter, kCallsPerLoop);
    DestroyNow(counter->GetNode());
}
BENCHMARK(LuaCallBound)->Name("LuaCall/bound");

int AddByHand(lua_State* lua) {
    auto* count = static_cast<size_t*>(luaL_checkudata(lua, 1, "Counter"));
    size_t size = 0;
    luaL_checklstring(lua, 2, &size);
    *count += size;
    return 0;
}

void LuaCallByHand(benchmark::State& state) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> owner(luaL_newstate(), lua_close);
    lua_State* lua = owner.get();
    luaL_openlibs(lua);
    // The compiled loop stays at stack index 1 and the userdata at index 2, where the timed loop
    // fetches them.
    luaL_loadstring(lua, kLoop);
    *static_cast<size_t*>(lua_newuserdata(lua, sizeof(size_t))) = 0;
    luaL_newmetatable(lua, "Counter");
    // The metatable becomes its own __index, which is how counter:Add finds the function stored in
    // it.
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, AddByHand);
    lua_setfield(lua, -2, "Add");
    lua_setmetatable(lua, -2);
    while (state.KeepRunningBatch(kCallsPerLoop)) {
        lua_pushvalue(lua, 1);
        lua_pushvalue(lua, 2);
        lua_pushinteger(lua, kCallsPerLoop);
        lua_call(lua, 2, 0);
    }
}
BENCHMARK(LuaCallByHand)->Name("LuaCall/by_hand");

}  // namespace
}  // namespace kavo
