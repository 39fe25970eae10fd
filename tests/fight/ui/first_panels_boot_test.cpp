#include <gtest/gtest.h>

#include "fight/host/client.h"
#include "fight/host/client_init.h"
#include "fight/ui/frame/layout_mgr.h"
#include "fight/ui/frame/widget.h"
#include "game_support/boot_test.h"
#include "tools/packer/packer.h"
#include "tools/packer/table_pack.h"

namespace kavo::test {
namespace {

using enum LogicModuleIndex;

constexpr LogicModuleIndex kFirstPanels[] = {eLM_PanelJoyStick, eLM_PanelHead, eLM_PanelRotateTip, eLM_PanelABTest,
                                             eLM_PanelGetHero,  eLM_PanelMask, eLM_PanelSlg};

/// The whole client against a server whose fight package holds its tables and the first panels, each saved active.
class FirstPanels : public BootTest {
protected:
    explicit FirstPanels(std::optional<LogicModuleIndex> missing = std::nullopt) {
        SetMainScript("calls = 0 function MainInit() calls = calls + 1; QZUtil.UpdateIsFinishedLogin() end");
        std::string table =
            "nResID,strName,strUrl,iType,m_size,m_bDepend,bz\n0,1,2,3,4,5,6\n"
            "int,string,string,string,int,bool,string\n"
            "1,allresinfo,config/allresinfo,resInfo,0,0,\n2,allcsvinfo,config/allcsvinfo,csvInfo,0,0,\n";
        for (const LogicModuleIndex index : kFirstPanels) {
            if (index == missing)
                continue;
            const std::string name = "panel_" + std::to_string(static_cast<int32_t>(index));
            table += fmt::format("{},{},ui/{},panelInfo,0,0,\n", static_cast<int32_t>(index) + 100, name, name);
            Write("ui/" + name, name + ".node.json",
                  R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}], "children": [
                      {"name": "panel", "components": [{"type": "RectTransform"}]}]})");
        }
        Write("config/allresinfo", "allresinfo.bytes", packer::PackResourceTable(table));
        Write("config/allcsvinfo", "allcsvinfo.bytes",
              packer::PackTableFolder(KAVO_SOURCE_DIR "/tests/fight/config/tables/stage"));
        const std::string meta = packer::Publish(
            {.m_source = m_package.Path(), .m_output = m_served.Path(), .m_url = m_server->m_web.Url()});
        m_server->m_web.ServeFolder(m_served.Path());
        m_server->m_game.On("init", devserver::Answer{.m_tables = {{"op_new_meta", meta}}});
    }

    void Write(const std::string& bundle, const std::string& file, BytesView bytes) {
        m_package.Write("fightgame/fightgame/" + bundle + ".assetbundle/" + file, bytes);
    }

    /// Boots to the login, noting each step of the first panels' progress and where it stood when the fight's first
    /// loading ended.
    void BootToTheLogin() {
        Boot();
        ASSERT_TRUE(RunUntil([&] {
            const Ref<Client> host = Client::m_client;
            const ClientInit* loading = host ? host->GameInit() : nullptr;
            if (loading && loading->m_maxItemNum > 0) {
                const std::pair<int32_t, int32_t> step{loading->m_curItemNum, loading->m_maxItemNum};
                if (m_progress.empty() || m_progress.back() != step)
                    m_progress.push_back(step);
                if (!ClientInit::isFirstLoading && !m_atLoadingEnd)
                    m_atLoadingEnd = step;
            }
            return IsLoggedIn();
        }));
        EXPECT_EQ(RunInGame("return calls").To<int32_t>(), 1) << "the scripts started once";
    }

    TempFolder m_package;
    TempFolder m_served;
    std::vector<std::pair<int32_t, int32_t>> m_progress;
    std::optional<std::pair<int32_t, int32_t>> m_atLoadingEnd;
};

TEST_F(FirstPanels, TheLoginWaitsForEveryFirstPanelAndFindsThemAllHidden) {
    BootToTheLogin();
    EXPECT_EQ(m_progress,
              (std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}));
    EXPECT_EQ(m_atLoadingEnd, std::make_pair(7, 7));
    for (const LogicModuleIndex index : kFirstPanels) {
        const auto module = LayoutMgr::Instance()->GetLogicModule(index);
        ASSERT_TRUE(module->m_uiObj) << EnumName(index);
        EXPECT_FALSE(module->m_uiObj->ActiveSelf()) << EnumName(index);
    }
    EXPECT_FALSE(m_log.Contains("UI资源加载失败"));
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

class WithoutTheMask : public FirstPanels {
protected:
    WithoutTheMask() : FirstPanels(eLM_PanelMask) {}
};

TEST_F(WithoutTheMask, APanelThatIsMissingIsLoggedAndTheLoginStillGoesOn) {
    BootToTheLogin();
    EXPECT_TRUE(m_log.Contains("UI资源加载失败:eLM_PanelMask"));
    EXPECT_EQ(m_atLoadingEnd, std::make_pair(7, 7));
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
