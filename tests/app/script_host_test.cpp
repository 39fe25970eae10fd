/*
 * Drives Lua scripts through a live host component and through the script file loader. The host
 * tests write a Main.lua first, then create a node with a LuaManager on it, and afterwards reach
 * the running state through Manager::GameLua(). Messages, collections and timed waits are checked
 * by reading globals that the scripts set. The loader test publishes a script, damages the copy on
 * the device and follows the fallback and the new download.
 */
#include "app/manager.h"
#include "base/files.h"
#include "core/bus/msg_manager.h"
#include "game_support/game_test.h"
#include "resources/asset_update_fixture.h"
#include "resources/script/lua_manager.h"
#include "resources/script/lua_res_loader.h"
#include "resources/script/lua_wait_seconds.h"
#include "ui/framework/plugins/plugin_manager.h"

namespace kavo {
namespace {

using ScriptHost = test::GameTest;
using ScriptFiles = test::AssetUpdateTest;

TEST_F(ScriptHost, AFailedStartIsLoggedAndLeavesAHostWithoutAGame) {
    // The start fails inside Main.lua, at its first require. Both places searched must be logged:
    // the content folder, where the dot becomes a slash, and the downloads, where it becomes a
    // percent sign.
    AddResource("Lua/Main.lua", "require 'game.missing'");
    const Ref<LuaManager> host = Node::Create("Game")->AddComponent<LuaManager>();
    EXPECT_TRUE(m_log.Contains(fmt::format("no file '{}'", (m_content / "resources/Lua/game/missing.lua").string())));
    EXPECT_TRUE(
        m_log.Contains("no downloaded file '" + AssetUpdateManager::GetAssetFullName("lua", "game%missing.lua")));
    // A failed start still registers the host, and destroying the component is what clears it.
    EXPECT_TRUE(Manager::GameLua());
    DestroyNow(host);
    EXPECT_FALSE(Manager::GameLua());
}

TEST_F(ScriptHost, AScriptPluginIsFoundOnceItsTableExists) {
    AddResource("Lua/Main.lua", "function Main() end");
    Node::Create("Game")->AddComponent<LuaManager>();
    PluginManager::RegistPlugin("Shop", Plugin::EnumPluginType::LUA);
    // No Shop table exists yet, so this message finds no function. The miss must not be
    // remembered, because the same plugin has to answer the next broadcast.
    MsgManager::Broadcast("Shop:action_buy", {{"item", "early"}});
    Manager::GameLua()->DoString("Shop = {action_buy = function(param) bought = param.item end}");
    MsgManager::Broadcast("Shop:action_buy", {{"item", "gem"}});
    MsgManager::Broadcast("Shop:action_unknown");
    EXPECT_EQ(Manager::GameLua()->GetGlobal("bought"), Value("gem"));
}

TEST_F(ScriptHost, ReleasingMemoryRunsEightFullCollections) {
    // Each finalizer leaves garbage that only the next full collection finalizes.
    AddResource("Lua/Main.lua", R"(function Main() end
        finalized = 0
        function Chain()
            getmetatable(newproxy(true)).__gc = function() finalized = finalized + 1 Chain() end
        end
        Chain())");
    Node::Create("Game")->AddComponent<LuaManager>();
    const auto finalized = [] { return Manager::GameLua()->GetGlobal("finalized").AsNumber(); };
    // Collections may already have run during start-up, so only the difference counts.
    const double before = finalized();
    Manager::GameLua()->DoString("QZUtil.ReleaseMemory()");
    EXPECT_EQ(finalized() - before, 8);
}

TEST_F(ScriptHost, WaitsReuseTheirHandlesAndEndWithTheirState) {
    Manager::SetManagerObj(Node::Create("ManagerHelper"));
    RunLua("ended = '' function CheckCoroutine(handle) ended = ended .. handle end");
    LuaWaitSeconds::Init(Lua());
    LuaWaitSeconds::AddWaitSeconds(0.5f);
    LuaWaitSeconds::AddWaitSeconds(1);
    // Removing the 0.5 s wait frees handle 0, which the 2 s wait then takes. Handle 1 is the 1 s
    // wait, and the zero wait gets 2, so one step ends "2" and 1.2 s more appends "1".
    LuaWaitSeconds::RemoveWait(0);
    EXPECT_EQ(LuaWaitSeconds::AddWaitSeconds(2), 0);
    LuaWaitSeconds::AddWaitSeconds(0);
    Step();
    EXPECT_EQ(RunLua("return ended"), Value("2"));
    RunFor(1.2);
    EXPECT_EQ(RunLua("return ended"), Value("21"));
    // The 2 s wait is still pending here. Its time passes after the state is gone, and it must not
    // call into it.
    m_lua.reset();
    RunFor(2);
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

TEST_F(ScriptFiles, ADownloadedScriptThatDoesNotUnpackGivesWayToTheBuiltInOneAndIsFetchedAgain) {
    m_source.Write("lua/game/origin.lua", "return 'downloaded'");
    Publish();
    Load();
    AddResource("Lua/game/origin.lua", "return 'built in'");
    ASSERT_EQ(LuaResLoader().ReadFile("game/origin"), "return 'downloaded'");

    const std::string on_device = AssetUpdateManager::GetAssetLoadFullPath("lua", "game%origin.lua");
    // Two kinds of damage: plain text that was never enciphered, and a genuine file cut to its
    // first 20 bytes.
    for (const Bytes& damaged : {Bytes("return 'not enciphered'"), files::Read(on_device).substr(0, 20)}) {
        files::Replace(on_device, damaged);
        EXPECT_EQ(LuaResLoader().ReadFile("game/origin.lua"), "return 'built in'");
        // The failed read has asked for the file again; once that finishes, the downloaded version
        // wins over the built-in one.
        Finish();
        EXPECT_EQ(LuaResLoader().ReadFile("game/origin"), "return 'downloaded'");
    }
    EXPECT_TRUE(m_log.Contains("game%origin.lua cannot be read"));
}

}  // namespace
}  // namespace kavo
