#include "game_support/boot_test.h"
#include "platform/engine/input/input.h"
#include "platform/widgets/panel.h"
#include "tools/packer/packer.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {
namespace {

using testing::HasSubstr;

/// The sample that ./run shows, downloaded and played with injected touches.
class Sample : public BootTest {
protected:
    Sample() {
        const std::string meta = packer::Publish({.m_source = KAVO_SOURCE_DIR "/content/packages",
                                                  .m_output = m_served.Path(),
                                                  .m_url = m_server->m_web.Url()});
        m_server->m_web.ServeFolder(m_served.Path());
        m_server->ServeTables(KAVO_SOURCE_DIR "/content/server/tables");
        m_server->m_game.On("init", devserver::Answer{.m_tables = {{"op_new_meta", meta}}});

        std::string rows;
        for (int i = 1; i <= 200; ++i)
            rows += fmt::format(R"({}{{"name": "Lord \"{}\"", "power": 1234567}})", i > 1 ? "," : "", i);
        m_server->m_game.On("ranking", devserver::Answer{.m_tables = {{"ranking", "[" + rows + "]"}}});
    }

    /// The rows' nodes, by the rank that they show.
    static std::map<int, Ref<Node>> Rows() {
        std::map<int, Ref<Node>> rows;
        for (const Ref<Node> row : Part("Home", "objects_panel")->Children())
            if (row->ActiveSelf())
                rows[std::stoi(UiUtil::GetLabel(row->Find("rank")))] = row;
        return rows;
    }

    TempFolder m_served;
};

TEST_F(Sample, ScrollsAsksTheServerAndFadesAPopUp) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    EXPECT_EQ(UiUtil::GetLabel(Rows().at(2)->Find("name")), R"(Lord "2")");
    EXPECT_EQ(UiUtil::GetLabel(Rows().at(2)->Find("power")), "1,234,567");
    for (int i = 0; i < 3; ++i)
        Drag({270, 150}, {270, 750});
    EXPECT_GT(Rows().begin()->first, 15);
    EXPECT_LT(Rows().size(), 25u);

    Tap(Part("Home", "herald_group_btn"));
    Tap(Part("Home", "message_input"));
    Step(2);
    engine::Inject::Text(R"("你好")");
    Step(2);
    Tap(Part("Home", "send_btn"));
    ASSERT_TRUE(RunUntil([] { return UiUtil::GetLabel(Part("Home", "answer_lb")).starts_with("Your word"); }));
    EXPECT_THAT(m_server->m_game.Requests("herald").at(0).m_json, HasSubstr(R"({"message":"\"你好\""})"));

    Tap(Part("Home", "about_btn"));
    EXPECT_LT(Window("About")->GetComponent<widgets::Panel>()->Alpha(), 0.5f);
    RunFor(0.3);
    Tap(Part("About", "close_btn"));
    RunFor(0.3);
    EXPECT_FALSE(Window("About"));

    // Closed mid-fade, and opened again while it fades out, the pop-up still closes.
    Tap(Part("Home", "about_btn"));
    RunFor(0.1);
    Tap(Part("About", "close_btn"));
    RunFor(0.1);
    Tap(Part("Home", "about_btn"));
    RunFor(0.3);
    Tap(Part("About", "close_btn"));
    RunFor(0.3);
    EXPECT_FALSE(Window("About"));
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
    EXPECT_FALSE(m_log.Contains("[RIVO Error]"));
}

}  // namespace
}  // namespace kavo::test
