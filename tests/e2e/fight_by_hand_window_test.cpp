#include <algorithm>

#include "e2e/window_session.h"
#include "fight/core/c_monster.h"
#include "fight/core/c_monster_mgr.h"
#include "fight/core/c_player_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/move_joy_stick.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "platform/canvas/button.h"

namespace kavo::test {
namespace {

/// What the floor shows at one place of a picture: the arena's floor is plain ground with lighter tiles on it.
enum class Floor : uint8_t { Other, Ground, Tile };

/// A picture's floor, one sample for every `kStep` pixels each way, counted from the top left.
struct FloorMap {
    static constexpr int32_t kStep = 2;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<Floor> m_samples;

    Floor At(int32_t x, int32_t y) const { return m_samples[static_cast<size_t>(y * m_width + x)]; }
};

/// The arena fight played by hand in a desktop window on a display of its own, with real keys and pointer moves.
class FightByHandInAWindow : public WindowSession {
protected:
    /// From the city's page into the arena fight, playing by hand.
    void FightByHand() {
        Boot();
        ASSERT_TRUE(PlayUntil(IsLoggedIn));
        PlayFor(1);
        Click(Part("Home", "city_group_btn"));
        ASSERT_NO_FATAL_FAILURE(EnterTheArena());
        m_controls = BattleControlModule::Get();
        ASSERT_TRUE(PlayUntil([&] { return m_controls->IsShow(); }));
        PlayFor(0.5);
        Click(m_controls->m_ui->m_BtnAuto->GetNode());
        m_stick = m_controls->m_ui->m_JoyStickMove->GetNode();
        ASSERT_TRUE(PlayUntil([&] { return m_stick->LocalScale().x > 0 && m_stick->ActiveInHierarchy(); }));
        PlayFor(0.5);
    }

    /// The floor of the last picture.
    FloorMap Floors() const {
        FloorMap map;
        map.m_width = m_picture->Width() / FloorMap::kStep;
        map.m_height = m_picture->Height() / FloorMap::kStep;
        for (int32_t y = 0; y < map.m_height; ++y)
            for (int32_t x = 0; x < map.m_width; ++x) {
                const glm::ivec3 pixel = At(x * FloorMap::kStep, y * FloorMap::kStep);
                map.m_samples.push_back(IsNear(pixel, kGround, 4) ? Floor::Ground
                                        : IsNear(pixel, kTile, 4) ? Floor::Tile
                                                                  : Floor::Other);
            }
        return map;
    }

    /// How far, in pixels, the floor between the top bar and the sticks moved from `before` to `after`: the shift
    /// under which the two agree best where both show floor. The figures standing on it are left out.
    static glm::ivec2 FloorShift(const FloorMap& before, const FloorMap& after) {
        constexpr int32_t kReach = 64 / FloorMap::kStep;
        const int32_t left = kReach;
        const int32_t right = before.m_width * 87 / 100 - kReach;
        const int32_t top = before.m_height / 10 + kReach;
        const int32_t bottom = before.m_height / 2;
        glm::ivec2 best(0);
        double least = 1;
        for (int32_t dy = -kReach; dy <= kReach; ++dy)
            for (int32_t dx = -kReach; dx <= kReach; ++dx) {
                int32_t compared = 0;
                int32_t differ = 0;
                for (int32_t y = top; y < bottom; y += 2)
                    for (int32_t x = left; x < right; x += 2) {
                        const Floor was = before.At(x, y);
                        const Floor is = after.At(x + dx, y + dy);
                        if (was == Floor::Other || is == Floor::Other)
                            continue;
                        ++compared;
                        differ += was != is;
                    }
                const double share = compared > 0 ? static_cast<double>(differ) / compared : 1;
                if (share < least) {
                    least = share;
                    best = {dx, dy};
                }
            }
        return best * FloorMap::kStep;
    }

    /// Steers by `hold`, which presses, for a little while and lets go with `release`; gives how far the floor moved
    /// meanwhile. A line of the warden that pauses the fight on the way spoils the try, and it is made again.
    glm::ivec2 Steer(const std::string& name, const std::function<bool()>& hold, const std::function<bool()>& release) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_TRUE(TapWhilePaused());
            PlayFor(0.5);
            Shoot(name + "_before");
            const FloorMap before = Floors();
            EXPECT_TRUE(hold());
            PlayFor(0.4);
            Shoot(name + "_after");
            const bool paused = GameServerManager::Instance()->IsPause();
            EXPECT_TRUE(release());
            if (!paused)
                return FloorShift(before, Floors());
        }
        ADD_FAILURE() << name << ": the fight kept pausing";
        return glm::ivec2(0);
    }

    /// The floor colours of the sample's arena.
    static constexpr glm::ivec3 kGround{123, 132, 111};
    static constexpr glm::ivec3 kTile{138, 147, 123};

    std::shared_ptr<BattleControlModule> m_controls;
    Ref<Node> m_stick;
};

/// Where the hero is steered on the screen, and which way the floor then moves under the camera that follows him.
struct Way {
    const char* name;
    const char* key;
    glm::ivec2 stick;
};

bool FloorMovesAgainst(const Way& way, glm::ivec2 shift) {
    const glm::ivec2 against = -way.stick;
    const int32_t along = against.x * shift.x + against.y * shift.y;
    const int32_t across = std::abs(against.y * shift.x - against.x * shift.y);
    return along >= 8 && across * 2 < along;
}

TEST_F(FightByHandInAWindow, TheKeysAndTheStickMoveTheHeroWhereTheyPointOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    // In window pixels, from the top left.
    const Way ways[] = {{"up", "w", {0, -1}}, {"down", "s", {0, 1}}, {"left", "a", {-1, 0}}, {"right", "d", {1, 0}}};
    for (const Way& way : ways) {
        const glm::ivec2 shift = Steer(
            std::string("steer_key_") + way.name,
            [&] { return Xdotool(fmt::format("windowfocus --sync %1 keydown {}", way.key)); },
            [&] { return Xdotool(fmt::format("keyup {}", way.key)); });
        EXPECT_TRUE(FloorMovesAgainst(way, shift))
            << "\"" << way.key << "\" steers " << way.name << "; the floor moved " << shift.x << ", " << shift.y;
    }
    const glm::ivec2 centre = PixelOf(m_stick);
    for (const Way& way : ways) {
        const glm::ivec2 shift = Steer(
            std::string("steer_stick_") + way.name,
            [&] {
                bool done = Xdotool(fmt::format("mousemove --window %1 {} {} mousedown 1", centre.x, centre.y));
                for (int step = 1; step <= 4; ++step) {
                    const glm::ivec2 at = centre + way.stick * (step * 15);
                    done = done && Xdotool(fmt::format("mousemove --window %1 {} {}", at.x, at.y));
                    PlayFor(0.05);
                }
                return done;
            },
            [&] {
                const glm::ivec2 at = centre + way.stick * 60;
                return Xdotool(fmt::format("mousemove --window %1 {} {} mouseup 1", at.x, at.y));
            });
        EXPECT_TRUE(FloorMovesAgainst(way, shift))
            << "the stick steers " << way.name << "; the floor moved " << shift.x << ", " << shift.y;
    }
}

TEST_F(FightByHandInAWindow, TheAutoFightNoticeShowsAndGoesAway) {
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    ASSERT_TRUE(TapWhilePaused());
    const Ref<Node> notice = Node::FindInScene("ui_panel_rotate_tip")->Find("panel/dynamic/WarningTips2");
    // The notice's yellow letters.
    const auto letters = [&] {
        const glm::ivec2 middle = PixelOf(notice);
        return Count({255, 230, 128}, {static_cast<float>(middle.x - 200), static_cast<float>(middle.y - 25), 400, 50});
    };
    Shoot("notice_none");
    EXPECT_EQ(letters(), 0) << "the fight starts without one";

    Click(m_controls->m_ui->_ManualBtn);
    Shoot("notice_auto_fight_on");
    EXPECT_GT(letters(), 50) << "Auto fight on";
    PlayFor(3);
    Shoot("notice_gone");
    EXPECT_EQ(letters(), 0) << "the notice has gone";
}

TEST_F(FightByHandInAWindow, SpaceLeavesTheFightWaitingUnderTheLeaveWindow) {
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    ASSERT_TRUE(TapWhilePaused());
    GameServerManager& logic = *GameServerManager::Instance();
    ASSERT_TRUE(Xdotool("windowfocus --sync %1 key space"));
    PlayFor(0.3);
    ASSERT_TRUE(logic.IsPause()) << "Space pauses";

    // The arena shows no leave button; its click is made as the button would make it.
    m_controls->m_ui->OnLeaveBtnClicked();
    ASSERT_TRUE(PlayUntil([] { return Window("Leave") && Window("Leave")->ActiveInHierarchy(); }));
    const int32_t frame = GameServerManager::CurrentFrameIndex();
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(Xdotool("windowfocus --sync %1 key space"));
        PlayFor(0.5);
        EXPECT_TRUE(logic.IsPause()) << "Space " << press << " under the window";
    }
    Shoot("leave_window_after_space");
    EXPECT_EQ(GameServerManager::CurrentFrameIndex(), frame) << "the fight stood still behind the window";
}

TEST_F(FightByHandInAWindow, AnArrowHeldAsTheFightIsWonMovesTheHeroNoMoreOnceTheResultShows) {
    ASSERT_NO_FATAL_FAILURE(FightByHand());
    // The fight is won once the monsters that came have all fallen; the result follows a little later.
    bool came = false;
    const auto won = [&] {
        const std::vector<std::shared_ptr<CMonster>> monsters = CMonsterMgr::GetMonsters();
        const bool standing = std::ranges::any_of(monsters, [](const auto& m) { return m && !m->IsDie(); });
        came = came || standing;
        return came && !standing;
    };
    // Between waves the field may stand empty for a moment: the arrow is let go and the fight goes on.
    const auto result = [] { return Window("Result") && Window("Result")->ActiveInHierarchy(); };
    const double end = engine::Time::RealTime() + 300;
    bool shown = false;
    while (!shown && engine::Time::RealTime() < end) {
        if (won()) {
            ASSERT_FALSE(result()) << "the fight is won before its result shows";
            ASSERT_TRUE(Xdotool("windowfocus --sync %1 keydown Right"));
            const double wait = engine::Time::RealTime() + 5;
            while (!result() && engine::Time::RealTime() < wait)
                PlayFor(0.1);
            shown = result();
            if (!shown)
                ASSERT_TRUE(Xdotool("keyup Right"));
            continue;
        }
        if (GameServerManager::Instance()->IsPause() || Warning())
            ASSERT_TRUE(Xdotool("mousemove --window %1 270 300 click 1"));
        else
            ASSERT_TRUE(Xdotool("windowfocus --sync %1 key 1"));
        PlayFor(0.5);
    }
    ASSERT_TRUE(shown) << "the fight is won and its result shows";
    PlayFor(0.2);
    const Vector3 before = CPlayerMgr::GetMaster()->GetPos().ToVector3(0);
    PlayFor(1);
    const Vector3 after = CPlayerMgr::GetMaster()->GetPos().ToVector3(0);
    Shoot("result_with_an_arrow_held");
    ASSERT_TRUE(Xdotool("keyup Right"));
    EXPECT_LT(glm::distance(after, before), 0.05f) << "the hero stands still behind the result";
}

}  // namespace
}  // namespace kavo::test
