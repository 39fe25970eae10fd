/*
 * Plays dialogue lines through ChatMgr and checks the figure's entrance, the reveal by characters,
 * taps, closing by itself and failures. Dialogue works with small tables and a bare panel,
 * SampleDialogue with the sample's package, and DialoguePictures draws the latter. A line stays in
 * Init while its figure enters, reveals its text in Growing, waits in Full and returns to Init
 * when closed. The reveal takes its time from ChatMgr's Update, which the tests call with large
 * values to jump ahead, while the timer that closes a line runs on the fight's fixed steps.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "fight/config/tables/csv_list_resource.h"
#include "fight/core/c_global_common_mgr.h"
#include "fight/core/debuger.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fight_test_support.h"
#include "fight/sync/game_server_manager.h"
#include "fight/ui/dialogue/chat_mgr.h"
#include "fight/ui/fight_ui_fixture.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/override_function.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_skeleton.h"
#include "platform/canvas/text.h"
#include "platform/desktop/presenter.h"
#include "platform/engine/device.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/texture.h"

namespace kavo::test {
namespace {

using enum ChatStrStatus;

// Lines: 125 with the figure 1200 entering from the right at 0.1 s a character; 126 from the left at 50 ms a
// character; 127 without a figure, whose text has a character outside the basic plane; 128 with a missing text.
constexpr std::string_view kChats =
    "Index,NameX,NameY,Name,NameIndex,ChatX,ChatY,Chat,ChatIndex,Sound,CharX,CharY,Arise,CharRes,Speed\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
    "int,int,int,string,int,int,int,string,int,int,int,int,int,int,int\n"
    "125,-300,120,,1125,0,-200,,1126,-1,-400,10,0,1200,0\n"
    "126,-300,120,,1125,0,-200,,1126,-1,-400,10,1,1200,50\n"
    "127,-300,120,,1125,0,-200,,1127,-1,-400,10,0,0,100\n"
    "128,-300,120,,1125,0,-200,,1128,-1,-400,10,0,0,100\n";
// The Text column picks the words: 1126 comes out as "doc_fightgame:1126", 8001 as a, an emoji and
// b, and 9000 as an empty line.
constexpr std::string_view kTexts =
    "Index,Doc,Field,Text\n0,1,2,3\nint,int,int,int\n"
    "1125,0,1,1125\n1126,0,1,1126\n1127,0,1,8001\n1128,0,1,9000\n";

// Inactive at first, so a visible panel shows that ChatMgr turned it on. Tap and the check of
// NameBG look nodes up by these names, so a renamed node breaks them.
constexpr const char* kPanel = R"({"name": "ui_chat", "active": false, "components": [{"type": "RectTransform"}],
    "children": [{"name": "panel", "components": [{"type": "RectTransform"}], "children": [
        {"name": "dynamic", "components": [{"type": "RectTransform"}, {"type": "CanvasButton"}], "children": [
            {"name": "NameBG", "components": [{"type": "RectTransform"}], "children": [
                {"name": "NameText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
            {"name": "ChatText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "EndEffect", "components": [{"type": "RectTransform"}]}]}]}]})";

class Dialogue : public FightUiTest {
protected:
    Dialogue() {
        AddTemplate(
            1200, "figure_nova", "spineInfo",
            R"({"name": "figure_nova", "components": [{"type": "RectTransform"}, {"type": "CanvasSkeleton"}]})");
        FG_EventSystemMgr::Instance()->AddListener(
            FG_GameEvent::TimelineEvent, [this](const FGEventArg& id) { m_events.push_back(id.To<int32_t>()); });
    }
    // Done here and not at the end of a test, because a failed ASSERT returns early and would
    // leave the static status on Enable for the next test.
    ~Dialogue() override { CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Hide; }

    void Open(bool withPanel = true) {
        // Without this template the load of panel 999 fails, which is the case of a line that has
        // no panel.
        if (withPanel)
            AddTemplate(999, "ui_chat", "panelInfo", kPanel);
        Start();
        StartFight();
        LoadTables({{KavoGame::eAC_CsvChatCfg, kChats}, {KavoGame::eAC_CsvTextInfoCfg, kTexts}});
        m_chat = ChatMgr::CreateInstance(true);
    }

    /// A frame of the engine and the assets, then of the dialogue; `logic` also runs a fixed step of the fight.
    void Frame(bool logic = false) {
        Tick();
        m_chat->Update(0, static_cast<float>(kFrameTime));
        if (logic)
            GameServerManager::Instance()->FixedUpdate();
    }
    bool FrameUntil(const std::function<bool()>& done) {
        // Gives up after 600 frames, so a line that hangs fails the test instead of blocking it.
        // done is asked once more at the end, which counts a condition met in the last frame.
        // These frames run no fixed step of the fight.
        for (int frame = 0; frame < 600 && !done(); ++frame)
            Frame();
        return done();
    }
    // Goes straight to the button's handler, so no pointer position matters. The panel must have
    // been loaded by then.
    void Tap() { m_chat->GetPanel()->Find("panel/dynamic")->GetComponent<canvas::Button>()->OnPointerClick({}); }
    std::string Shown() const { return m_chat->GetChatText()->GetText(); }
    static bool Visible(const Ref<Node>& node) { return KavoGame::OverrideFunction::ActiveSelfNew(node); }
    // The callback holds a reference, so closes must outlive the line that the callback is given
    // to.
    std::function<void()> Count(int& closes) {
        return [&closes] { ++closes; };
    }

    ChatMgr* m_chat = nullptr;
    std::vector<int32_t> m_events;
};

TEST_F(Dialogue, RevealsAfterTheEntranceAndTwoTapsCloseIt) {
    Open();
    int closes = 0;
    m_chat->ShowChat(125, Count(closes));
    EXPECT_TRUE(GameServerManager::Instance()->IsPaused());
    ASSERT_TRUE(FrameUntil([&] { return !!m_chat->GetCharacter(); }));
    const Ref<Node> panel = m_chat->GetPanel();
    EXPECT_EQ(panel->Parent(), PanelRoot());
    EXPECT_TRUE(Visible(panel));
    EXPECT_EQ(m_chat->GetNameText()->GetText(), "doc_fightgame:1125");
    EXPECT_EQ(m_chat->GetCharacter()->SiblingIndex(), 0) << "drawn behind the name and the text";
    const auto skeleton = m_chat->GetCharacter()->GetComponent<canvas::CanvasSkeleton>();
    const auto rect = m_chat->GetCharacter()->GetComponent<canvas::RectTransform>();
    // Caught as soon as the figure exists: it is still mostly clear and more than 100 units to the
    // right of its place at x = -400.
    EXPECT_LT(skeleton->GetColor().a, 0.5f);
    EXPECT_GT(rect->AnchoredPosition().x, -400 + 100) << "it slides in from the right";

    Tap();
    EXPECT_EQ(m_chat->GetChatStatus(), Init) << "a tap during the entrance only sounds";
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    EXPECT_FLOAT_EQ(skeleton->GetColor().a, 1);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-400, 10));
    EXPECT_EQ(Shown(), "") << "the first character waits one interval";
    ASSERT_TRUE(FrameUntil([&] { return Shown() != ""; }));
    // The part still to come stays in the text, inside a colour tag whose alpha is 00. It keeps
    // its room unseen, so the shown part need not shift as the line grows.
    EXPECT_EQ(Shown(), "d<color=#FFFFFF00>oc_fightgame:1126</color>");
    EXPECT_FALSE(Visible(m_chat->GetEndEffect()));

    // A tap while Growing completes the line, and the next one, in Full, closes it. The event and
    // the callback belong to the closing, so m_events is still empty in between.
    Tap();
    EXPECT_EQ(Shown(), "doc_fightgame:1126");
    EXPECT_EQ(m_chat->GetChatStatus(), Full);
    EXPECT_TRUE(Visible(m_chat->GetEndEffect()));
    EXPECT_TRUE(m_events.empty());
    Tap();
    EXPECT_EQ(m_chat->GetChatStatus(), Init);
    EXPECT_EQ(m_events, (std::vector<int32_t>{1003}));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Visible(panel));
    EXPECT_FALSE(m_chat->GetCharacter());
    EXPECT_TRUE(GameServerManager::Instance()->IsPaused()) << "resuming is the caller's";
    // The line is over and its callback used up, so a further tap must not call it again.
    Tap();
    EXPECT_EQ(closes, 1);
}

TEST_F(Dialogue, RevealsByTheRowsSpeedAndSeveralCharactersInALongFrame) {
    Open();
    struct Case {
        int32_t chat;
        float interval;
    };
    // Speed is in milliseconds a character, so 50 gives 0.05 s, while 0 stands for the default of
    // 0.1 s. The second ShowChat replaces the first line before a frame has run.
    for (const Case c : {Case{125, 0.1f}, {126, 0.05f}}) {
        m_chat->ShowChat(c.chat, nullptr);
        EXPECT_FLOAT_EQ(m_chat->GetCharInterval(), c.interval) << c.chat;
    }
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    EXPECT_EQ(m_chat->GetCharacter()->GetComponent<canvas::RectTransform>()->AnchoredPosition(), Vector2(-400, 10));
    // 0.26 s at 0.05 s a character makes 5 whole characters, "doc_f", with 0.01 s left over.
    m_chat->Update(0, 0.26f);
    EXPECT_EQ(Shown(), "doc_f<color=#FFFFFF00>ightgame:1126</color>");
    // Time enough for 200 characters where the text has 18, so the reveal must stop at the end.
    m_chat->Update(0, 10);
    EXPECT_EQ(Shown(), "doc_fightgame:1126");
    EXPECT_EQ(m_chat->GetChatStatus(), Full);
}

TEST_F(Dialogue, ACharacterOutsideTheBasicPlaneShowsWholeAndAMissingFigureRevealsAtOnce) {
    Open();
    m_chat->ShowChat(127, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    EXPECT_FALSE(m_chat->GetCharacter());
    // Two characters at 0.1 s each. The emoji takes two UTF-16 units, so a reveal that counted
    // units would stop in the middle of it.
    m_chat->Update(0, 0.25f);
    EXPECT_EQ(Shown(), "a\U0001F600<color=#FFFFFF00>b</color>");

    m_chat->ShowChat(128, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    m_chat->Update(0, 0.1f);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_chat->GetChatStatus(), Full) << "a missing text is an empty line";
}

TEST_F(Dialogue, ALineStartedWhileTheLastClosesKeepsItsOwnCallbackAndAnUnknownIdChangesNothing) {
    Open();
    std::vector<std::string> calls;
    m_chat->ShowChat(125, [&] {
        calls.push_back("first");
        m_chat->ShowChat(126, [&] { calls.push_back("second"); });
    });
    m_chat->ShowChat(404, [&] { calls.push_back("unknown"); });
    EXPECT_EQ(m_chat->GetCurChatId(), 125);
    for (const char* line : {"first", "second"}) {
        ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; })) << line;
        Tap();
        Tap();
        EXPECT_EQ(calls.back(), line);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(m_events, (std::vector<int32_t>{1003, 1003}));
}

TEST_F(Dialogue, WithAutoFightACompleteLineClosesByItselfWhileTheLogicIsPaused) {
    Open();
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Enable;
    int closes = 0;
    m_chat->ShowChat(125, Count(closes));
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    // Ten seconds finish the 18 characters in one update, and with auto fight on, the complete
    // line starts its timer.
    m_chat->Update(0, 10);
    ASSERT_TRUE(m_chat->HasAutoCloseTimer());
    // 1000 ms of timer time is 32 fixed steps of 32 ms.
    for (int step = 0; step < 31; ++step)
        Frame(/*logic=*/true);
    // 31 steps make 992 ms, 8 short of the 1000; the next step makes 1024.
    EXPECT_EQ(closes, 0);
    Frame(/*logic=*/true);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(GameServerManager::Instance()->IsPaused());
    EXPECT_FALSE(m_chat->HasAutoCloseTimer());
}

TEST_F(Dialogue, ALineShownBeforeTheLastOneClosedByItselfIsNotClosedByThatOnesTimer) {
    Open();
    CGlobalCommonMgr::autoFightStatus = CGlobalCommonMgr::eAutoFightStatus::Enable;
    m_chat->ShowChat(125, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    m_chat->Update(0, 10);
    ASSERT_TRUE(m_chat->HasAutoCloseTimer());
    int closes = 0;
    m_chat->ShowChat(126, Count(closes));
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    EXPECT_FALSE(m_chat->HasAutoCloseTimer());
    // 40 steps make 1280 ms, past the time when the first line's timer would have fired. ChatMgr's
    // Update is not called here, so the new line cannot complete meanwhile.
    for (int step = 0; step < 40; ++step)
        GameServerManager::Instance()->FixedUpdate();
    EXPECT_EQ(m_chat->GetChatStatus(), Growing) << "the new line is still being revealed";
    m_chat->Update(0, 10);
    ASSERT_TRUE(m_chat->HasAutoCloseTimer());
    for (int step = 0; step < 32; ++step)
        GameServerManager::Instance()->FixedUpdate();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(m_chat->HasAutoCloseTimer());
}

TEST_F(Dialogue, WithoutItsPanelALineClosesAsATapWouldAndCanKeepThePanelOpen) {
    Open(/*withPanel=*/false);
    int closes = 0;
    m_chat->ShowChat(125, Count(closes));
    ASSERT_TRUE(FrameUntil([&] { return closes == 1; }));
    EXPECT_EQ(m_events, (std::vector<int32_t>{1003}));
    EXPECT_TRUE(m_log.Contains("UI资源加载失败:999"));
    // No frame runs after this call, so once the panel has failed to load, the next line closes
    // within ShowChat itself.
    m_chat->ShowChat(126, Count(closes));
    EXPECT_EQ(closes, 2);
}

TEST_F(Dialogue, KeepsTheEmptyPanelOnScreenWhenToldTo) {
    Open();
    // The second tap still finishes the line, empties the text and hides the name plate, but the
    // panel itself stays up.
    m_chat->SetCloseOnFinish(false);
    m_chat->ShowChat(127, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return m_chat->GetChatStatus() == Growing; }));
    Tap();
    Tap();
    EXPECT_TRUE(Visible(m_chat->GetPanel()));
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Visible(m_chat->GetPanel()->Find("panel/dynamic/NameBG")));
}

/// The sample's fight package, tables and texts.
class SampleDialogue : public FightAssetsTest {
protected:
    static constexpr const char* kPackage = KAVO_SOURCE_DIR "/content/packages/fightgame";

    SampleDialogue() {
        // An empty Main and docs.lua make up one script. It is added before LuaManager is created
        // and before FGDocmData::Init is called.
        AddResource("Lua/Main.lua",
                    "function Main() end\n" + files::Read(KAVO_SOURCE_DIR "/content/packages/lua/core/docs.lua"));
        Node::Create("Game")->AddComponent<LuaManager>();
        FGDocmData::Init();
        Build(R"({"name": "ui_root", "components": [{"type": "RectTransform", "size_delta": [1280, 720]},
            {"type": "Canvas"}], "children": [{"name": "panel_root", "components": [{"type": "RectTransform"}]}]})");
        std::filesystem::copy(kPackage, m_source.Path() / "fightgame", std::filesystem::copy_options::recursive);
        Install();
        const std::string config = std::string(kPackage) + "/fightgame/config";
        // A fatal ASSERT cannot stand in a constructor, so EXPECT records a failed read and the
        // setup goes on.
        EXPECT_TRUE(KavoGame::ResInfosResource(std::make_shared<KavoGame::ResInfo>())
                        .Read(files::Read(config + "/allresinfo.assetbundle/allresinfo.bytes")));
        KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
        // The registry is destroyed and set up again before its map is handed to SetCsvList, and
        // only then is the bundle of tables read.
        registry.Destroy();
        registry.Init();
        KavoGame::CsvListResource::SetCsvList(registry.m_mapCSV);
        EXPECT_TRUE(KavoGame::CsvListResource().OnLoadedLogic(
            files::Read(config + "/allcsvinfo.assetbundle/allcsvinfo.bytes")));
        GUIMgr::CreateInstance(true)->Init();
        GameServerManager::Instance()->InitServerLogic();
    }
};

TEST_F(SampleDialogue, TheLineAfterTheMap5FightShowsItsSpeakerFigureAndText) {
    ChatMgr& chat = *ChatMgr::CreateInstance(true);
    chat.ShowChat(125, nullptr);
    ASSERT_TRUE(TickUntil([&] { return chat.GetChatStatus() == Growing; }));
    EXPECT_TRUE(chat.GetCharacter());
    EXPECT_EQ(chat.GetNameText()->GetText(), "Nova");
    // A hundred seconds in one update, so the check need not wait for the reveal frame by frame.
    chat.Update(0, 100);
    EXPECT_EQ(chat.GetChatText()->GetText(),
              "That was the last of them. Someone outside has been waiting to meet you.");
    chat.OnClickChatPanel();
    // A few frames for the tap's sound to start before it is counted.
    Tick(3);
    EXPECT_EQ(SoundMgr::CreateInstance(true)->Count(), 1u) << "the tap's sound";
    EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
}

/// The sample's line drawn offscreen on a screen of 1280 by 720. Set KAVO_PICTURES to a folder to keep the pictures.
class DialoguePictures : public SampleDialogue {
protected:
    DialoguePictures() {
        engine::Screen::SetResolution(1280, 720);
        m_presenter.emplace(desktop::Presenter::Mode::Offscreen);
        const Ref<Node> eye = Build(R"({"name": "eye", "components": [{"type": "Camera", "background": "#406080"}]})");
        // SampleDialogue builds the canvas without a camera, so it gets this one before the first
        // picture.
        Node::FindInScene("ui_root")->GetComponent<canvas::Canvas>()->m_camera = eye->GetComponent<engine::Camera>();
    }
    ~DialoguePictures() override { m_presenter.reset(); }

    // Runs a frame first, so the picture shows the text that the last Update set.
    void Draw(const std::string& name) {
        Step();
        const Bytes file = m_presenter->Screenshot();
        m_picture = engine::Texture::FromImage(file);
        if (const char* folder = std::getenv("KAVO_PICTURES"))
            files::Replace(fmt::format("{}/{}.png", folder, name), file);
    }
    /// From the top left.
    Color At(int32_t x, int32_t y) const { return m_picture->GetPixel(x, 719 - y); }

    std::optional<desktop::Presenter> m_presenter;
    Ref<engine::Texture> m_picture;
};

TEST_F(DialoguePictures, TheLineSitsInItsBoxUnderTheSpeakersNameBesideTheFigure) {
    ChatMgr& chat = *ChatMgr::CreateInstance(true);
    chat.ShowChat(125, nullptr);
    ASSERT_TRUE(TickUntil([&] { return chat.GetChatStatus() == Growing; }));
    chat.Update(0, 100);
    Draw("dialogue");
    // The background #406080 is about (0.25, 0.38, 0.5), so neither the red of 0.784 nor the blue
    // of 0.18 can come from it.
    const Color plate = At(170, 515);
    EXPECT_NEAR(plate.r, 0.784f, 0.05f) << "the name plate";
    EXPECT_NEAR(plate.b, 0.18f, 0.05f);
    // At most half of the background's blue of 0.5, so the check fails if no box is drawn there.
    EXPECT_LT(At(1000, 690).b, 0.25f) << "the dark box";
    EXPECT_NEAR(At(640, 100).b, 0.5f, 0.05f) << "the screen above stays open";
    // The background's 0.5 is 0.16 away, about three times the tolerance, so an absent figure
    // fails the check.
    EXPECT_NEAR(At(240, 300).b, 0.66f, 0.05f) << "the figure on the left";
}

}  // namespace
}  // namespace kavo::test
