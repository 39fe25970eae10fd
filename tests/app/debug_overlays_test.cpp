/*
 * Reads the debug overlays from the GUI's list of draw commands and works them with taps at screen
 * positions. Components go onto the shared node m_node, a step draws a frame, and Texts then
 * returns the strings drawn, in order. Tests that need a script heap also add a Lua main file and
 * a LuaManager.
 */
#include "app/debug/profiler_panel.h"
#include "app/debug/show_lua_c_func_call.h"
#include "app/manager.h"
#include "base/files.h"
#include "base/logic/custom_math.h"
#include "core/config/const.h"
#include "core/json/json_object.h"
#include "game_support/game_test.h"
#include "platform/engine/device.h"
#include "platform/engine/gui/gui.h"
#include "resources/update/asset_layout.h"
#include "support/touches.h"

namespace kavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct DebugOverlays : test::GameTest {
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& command : engine::Gui::Commands())
            if (!command.m_text.empty())
                texts.push_back(command.m_text);
        return texts;
    }
    // GUI positions count down from the top and taps count up from the bottom, so y = 30 becomes
    // Height() - 30.
    static void TapFromTop(float x, int32_t y) { test::Tap(Vector2(x, engine::Screen::Height() - y)); }

    Ref<Node> m_node = Node::Create("Game");
};

TEST_F(DebugOverlays, ShowTheFrameRateAndTheScriptsMemory) {
    AddResource("Lua/Main.lua", "function Main() end");
    for (const char* name : {"ShowFPS", "ShowLuaMemory", "ProfilerPanel"})
        m_node->AddComponent(name);
    Step(70, 0.02);
    // Frames of 0.02 seconds give 1 / 0.02 = 50. The memory reads 0 while there is no LuaManager,
    // and the profiler panel draws nothing until OpenProfile is set.
    EXPECT_THAT(Texts(), ElementsAre("FPS:50.00", "LuaMem:0"));
    m_node->AddComponent("LuaManager");
    ProfilerPanel::OpenProfile = true;
    Step(30, 0.125);
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("LuaMem:[1-9][0-9]+")));
    EXPECT_THAT(Texts(), Contains("fps:8"));
}

TEST_F(DebugOverlays, TheProfilerKeepsTheScriptsHeapAtItsLargestWhileItsUseFallsBack) {
    AddResource("Lua/Main.lua", "function Main() end");
    m_node->AddComponent("LuaManager");
    m_node->AddComponent<ProfilerPanel>();
    ProfilerPanel::OpenProfile = true;
    // Parses the number that follows the label; stof stops at the first character that is not part
    // of it. A result of -1 means that the label was not drawn.
    const auto megabytes = [](std::string_view name) {
        for (const std::string& text : Texts())
            if (const size_t at = text.find(std::string(name) + ":"); at != std::string::npos)
                return std::stof(text.substr(at + name.size() + 1));
        return -1.0f;
    };
    Step();
    // The global table keeps all the small tables alive until it is set to nil below. The step
    // afterwards redraws the panel, so that megabytes reads fresh figures.
    Manager::GameLua()->DoString("held = {} for i = 1, 400000 do held[i] = {i} end");
    Step();
    const float grown = megabytes("MonoUsedSize");
    EXPECT_GT(grown, 10);
    EXPECT_EQ(megabytes("MonoHeapSize"), grown);

    Manager::GameLua()->DoString("held = nil collectgarbage()");
    Step();
    EXPECT_LT(megabytes("MonoUsedSize"), grown / 2);
    EXPECT_EQ(megabytes("MonoHeapSize"), grown);
}

TEST_F(DebugOverlays, TheCallRecorderSavesItsCountsInsideTheAssetFolderOnly) {
    m_data.Write("assets/other", "");
    AssetUpdateManager::SetAssetPath((m_data / "assets/").native());
    // Called before a recorder exists, so this name must be missing from the saved counts.
    ShowLuaCFuncCall::AddNewLuaCallFunc("unheard");
    const auto recorder = m_node->AddComponent<ShowLuaCFuncCall>();
    for (const char* name : {"rare", "often", "often", "often", "often", "often", "often", "often"})
        ShowLuaCFuncCall::AddNewLuaCallFunc(name);
    // Three frames are the divisor of the averages: 7 / 3 = 2.33 and 1 / 3 = 0.33. The calls all
    // came before the first step and are listed under frame 1.
    Step(3);
    // This name would lead out of the asset folder to config.json beside it, so Save must write
    // nothing there.
    recorder->scene_name = "../config";
    recorder->Save();
    EXPECT_FALSE(std::filesystem::exists(m_data / "config.json"));

    recorder->scene_name = "city";
    recorder->Save();
    EXPECT_EQ(files::Read(m_data / "assets/city.json"),
              R"({"total":{"often":7,"rare":1},"general":{"often":2.33,"rare":0.33},)"
              R"("frame_call":{"1":{"often":7,"rare":1}},"general_func_call":2})"
              "\n");
    // The tap clears the counts and writes the file again, without a call to Save from the test.
    TapFromTop(50, 75);
    EXPECT_THAT(files::Read(m_data / "assets/city.json"), StartsWith(R"({"total":{},"general":{},"frame_call":{},)"));
}

TEST_F(DebugOverlays, TheDeveloperPanelOpensBeforeTheFightModeExists) {
    m_node->AddComponent("GameInfo");
    Step();
    EXPECT_THAT(Texts(), ElementsAre("打开调试界面"));
    TapFromTop(30, 30);
    EXPECT_THAT(Texts(), Contains(StartsWith("mono游戏总内存: ")));
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
    // Three times 2^30 bytes is 3072 MB; the size is not turned into gigabytes. The operand is 64
    // bits wide because the value does not fit into 32.
    EXPECT_EQ(KavoGame::CustomMath::GetSize(int64_t{3} << 30), "3072.0MB");
}

TEST_F(DebugOverlays, TheDeveloperPanelCollectsTheScriptsGarbageOnlyWhileOpen) {
    // Each collection finalizes one proxy and leaves the next, so the count says how many collections ran.
    AddResource("Lua/Main.lua", R"(function Main() end
        finalized = 0
        function Chain()
            getmetatable(newproxy(true)).__gc = function() finalized = finalized + 1 Chain() end
        end
        Chain()
        collectgarbage("stop"))");
    m_node->AddComponent("LuaManager");
    const auto finalized = [] { return Manager::GameLua()->GetGlobal("finalized").AsNumber(); };
    m_node->AddComponent("GameInfo");
    Step(30);
    EXPECT_THAT(Texts(), ElementsAre("打开调试界面"));
    EXPECT_EQ(finalized(), 0);

    TapFromTop(30, 30);
    const double opened = finalized();
    EXPECT_GT(opened, 0);
    TapFromTop(30, 30);
    EXPECT_THAT(Texts(), ElementsAre("打开调试界面"));
    // Taken after the closing tap, since collections may still run up to that point. From here the
    // count must stand still.
    const double closed = finalized();
    Step(30);
    EXPECT_EQ(finalized(), closed);
}

TEST_F(DebugOverlays, TheDrawCallListIsAbsentFromReleaseBuilds) {
    // Release goes first: the component removes itself there, so the second round adds one to a
    // node without any.
    for (const bool release : {true, false}) {
        Const::State().IS_RELEASE = release;
        m_node->AddComponent("DebugInfo");
        Step();
        EXPECT_EQ(!m_node->GetComponent("DebugInfo"), release);
    }
}

}  // namespace
}  // namespace kavo
