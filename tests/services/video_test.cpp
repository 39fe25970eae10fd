/*
 * Plays a tiny zip-packed video through two script helpers, controlling it from Lua while Step
 * moves the time. MakeScreen writes the video, builds one node with a texture widget, a player and
 * the chosen helper, and hands the helper to Lua as a global. It therefore has to run before a
 * script can use `video`.
 */
#include "base/zip.h"
#include "game_support/game_test.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/video/video_player.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_loaders.h"
#include "resources/update/asset_layout.h"

namespace kavo::test {
namespace {

class Videos : public GameTest {
protected:
    /// A screen with that helper, which scripts know as `video`, and the two-second video "intro".
    void MakeScreen(const std::string& helper) {
        AssetUpdateManager::SetAssetPath((m_data / "assets").native());
        const Bytes frame = engine::Create<engine::Texture>(2, 2, kWhite)->EncodePng();
        // Two pictures at one frame a second give the two seconds that the step counts in the
        // tests are measured against.
        files::Replace(ResMgr::GetVideoLoadPath("intro"),
                       zip::Pack({{"1.png", frame}, {"2.png", frame}, {"video.json", R"({"frame_rate": 1})"}}));
        m_screen = Node::Create("screen");
        m_widget = m_screen->AddComponent<widgets::TextureWidget>();
        m_player = m_screen->AddComponent<engine::VideoPlayer>();
        Lua().SetGlobal("video", m_screen->AddComponent(helper));
    }

    Ref<Node> m_screen;
    Ref<widgets::TextureWidget> m_widget;
    Ref<engine::VideoPlayer> m_player;
};

TEST_F(Videos, AScriptHearsEachEventOnceAndTheProgressOnlyWhilePlaying) {
    MakeScreen("VideoPlayerHelp");
    // Init runs twice with the same callbacks. If both registrations stayed, `heard` would hold
    // its words twice.
    RunLua(R"(
        heard = ""
        for i = 1, 2 do
            video:Init("intro", function() heard = heard .. "prepared " end, function() heard = heard .. "ended" end,
                       function(done) progress = done end)
        end
        video:Prepare()
    )");
    Step(2);
    RunLua("assert(progress == nil) video:Play()");
    Step(1, 0.5);
    // A frame of zero length updates again without moving the time, so the progress is still 0.5 s
    // of 2 s, or 0.25.
    Step(1, 0);
    RunLua("assert(progress == 0.25)");
    EXPECT_EQ(m_widget->MainTexture(), m_player->FrameTexture());

    Step(4, 1);
    EXPECT_EQ(RunLua("return heard").AsText(), "prepared ended");
}

TEST_F(Videos, AHelperWithoutItsWidgetOnlyLogs) {
    MakeScreen("VideoPlayerHelp");
    DestroyNow(m_widget);
    RunLua("video:Init('intro') video:Play() assert(video:GetVideoPlayer() == nil)");
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre(testing::HasSubstr("Start()"), testing::HasSubstr("Play()")));
}

TEST_F(Videos, AGuideLoopsUntilItIsHidden) {
    MakeScreen("VideoGuidePlayer");
    RunLua("video:SetVideo('intro') video:Play()");
    // Nine seconds outlast the two-second video more than four times, so a player that still plays
    // must have looped.
    Step(9, 1);
    EXPECT_TRUE(m_player->IsPlaying() && m_widget->MainTexture());

    m_screen->SetActive(false);
    m_screen->SetActive(true);
    Step(2);
    EXPECT_FALSE(m_player->IsPlaying());
}

}  // namespace
}  // namespace kavo::test
