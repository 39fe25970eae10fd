#include <set>

#include "e2e/window_session.h"
#include "map/city/main_city_people_ctl.h"
#include "map/world/map_overlays.h"
#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/widgets/widget.h"
#include "support/virtual_display.h"
#include "ui/facade/wrappers/ui_util.h"

namespace kavo::test {
namespace {

/// The sample's main page in a desktop window on a display of its own, played with real clicks through X.
class HomeInAWindow : public WindowSession {
protected:
    /// The townsfolk seen out on the city's paths over a while: each walker rests at most 9 s between two walks.
    int32_t WalkersSeen(double seconds) {
        std::set<Node*> seen;
        const double end = engine::Time::RealTime() + seconds;
        while (engine::Time::RealTime() < end) {
            PlayFor(0.5);
            for (const Ref<MainCityPeopleCtl> walker :
                 Window("Home")->GetComponentsInChildren<MainCityPeopleCtl>(Search::WithInactive))
                if (walker->IsEnabled() && walker->GetNode()->LocalPosition().y > kParkedBelow)
                    seen.insert(walker->GetNode().Get());
        }
        return static_cast<int32_t>(seen.size());
    }

    /// From the city's page, an arena fight on auto-fight to its result, and back to the city.
    void PlayAFight() {
        const Ref<Node> home = Window("Home");
        Click(Part("Home", "attack_btn"));
        ASSERT_TRUE(PlayUntil([&] { return !home->ActiveSelf(); })) << "the city is hidden for the fight";
        const double end = engine::Time::RealTime() + kFightSeconds;
        while (!Window("Result") && engine::Time::RealTime() < end) {
            // Taps carry the warning and the warden's lines on.
            if (Warning())
                ClickAt({270, 480});
            else if (GameServerManager::Instance()->IsPause())
                ClickAt({270, 300});
            PlayFor(0.5);
        }
        ASSERT_TRUE(Window("Result")) << "the fight comes to its result";
        Click(Part("Result", "back_btn"));
        ASSERT_TRUE(PlayUntil([&] { return !Window("Result") && home->ActiveSelf(); }));
    }

    /// Pixels of the fog's inner seams: lines one pixel wide, at least two long, that show darker than the fog on
    /// both sides. A lone pixel where the fog's outer edge steps is no seam.
    int32_t FogSeams() const {
        const auto is_fog = [&](int32_t x, int32_t y) { return IsNear(At(x, y), kFog); };
        const auto is_dark = [&](int32_t x, int32_t y) {
            const glm::ivec3 pixel = At(x, y);
            return pixel.r + pixel.g + pixel.b < kFog.r + kFog.g + kFog.b - 60;
        };
        const auto in_upright = [&](int32_t x, int32_t y) {
            return is_dark(x, y) && is_fog(x - 1, y) && is_fog(x + 1, y);
        };
        const auto in_level = [&](int32_t x, int32_t y) {
            return is_dark(x, y) && is_fog(x, y - 1) && is_fog(x, y + 1);
        };
        int32_t seams = 0;
        for (int32_t y = 2; y + 2 < engine::Screen::Height(); ++y)
            for (int32_t x = 2; x + 2 < engine::Screen::Width(); ++x)
                if ((in_upright(x, y) && (in_upright(x, y - 1) || in_upright(x, y + 1))) ||
                    (in_level(x, y) && (in_level(x - 1, y) || in_level(x + 1, y))))
                    ++seams;
        return seams;
    }

    /// The fog's tiles, 0.8 opaque (0.72, 0.76, 0.82), over the map's ground (0.16, 0.27, 0.18).
    static constexpr glm::ivec3 kFog{155, 169, 176};
    /// Parked walkers wait far below the city.
    static constexpr float kParkedBelow = -1000;
    static constexpr double kLookSeconds = 15;
    static constexpr double kFightSeconds = 360;
};

TEST_F(HomeInAWindow, FightAfterFightTheCityKeepsAllItsTownsfolk) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "city_group_btn"));
    const int32_t before = WalkersSeen(kLookSeconds);
    Shoot("city_before_the_fights");
    EXPECT_EQ(before, 4) << "the city's scripts ask for four";
    for (int fight = 1; fight <= 3; ++fight) {
        SCOPED_TRACE(fight);
        ASSERT_NO_FATAL_FAILURE(PlayAFight());
        EXPECT_EQ(WalkersSeen(kLookSeconds), before) << "walkers back in the city after the fight";
        Shoot(fmt::format("city_after_fight_{}", fight));
    }
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

TEST_F(HomeInAWindow, TheWorldMapsFogShowsNoSeamsBetweenItsCellsAfterAZoomAndAPanAtAnyWindowSize) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "world_group_btn"));
    ASSERT_TRUE(PlayUntil([] { return !!Node::FindInScene("world_map"); }));
    PlayFor(0.5);
    // The map zoomed to a scale between its steps and dragged off its grid of whole pixels.
    ASSERT_TRUE(Xdotool("mousemove --window %1 270 500"));
    PlayFor(0.3);
    for (const auto& [button, steps] : {std::pair(5, 3), std::pair(4, 6), std::pair(5, 25)})
        for (int step = 0; step < steps; ++step) {
            ASSERT_TRUE(Xdotool(fmt::format("click {}", button)));
            PlayFor(0.05);
        }
    PlayFor(0.5);
    ASSERT_TRUE(Xdotool("mousemove --window %1 270 600 mousedown 1"));
    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {}", 270 - step * 12, 600 - step * 25)));
        PlayFor(0.05);
    }
    PlayFor(0.3);
    ASSERT_TRUE(Xdotool("mouseup 1"));
    PlayFor(1);
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(720, 900), glm::ivec2(400, 700)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        ASSERT_TRUE(Xdotool(fmt::format("windowsize --sync %1 {} {}", size.x, size.y)));
        ASSERT_TRUE(PlayUntil([&] { return engine::Screen::Width() == size.x && engine::Screen::Height() == size.y; }));
        PlayFor(0.5);
        Shoot(fmt::format("world_fog_{}x{}", size.x, size.y));
        ASSERT_GT(Count(kFog, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}), size.x * size.y / 8)
            << "the fog covers a good part of the page";
        EXPECT_EQ(FogSeams(), 0);
    }
}

// A mouse has no second finger: a step of the wheel over the map is a pinch about the pointer, which zooms the map as
// far as fifty pixels of a pinch do, in for a step away from the player and out for one towards him.
TEST_F(HomeInAWindow, TheWheelOverTheWorldMapZoomsItInAndOut) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "world_group_btn"));
    ASSERT_TRUE(PlayUntil([] { return !!Node::FindInScene("world_map"); }));
    PlayFor(0.5);
    const Ref<engine::Camera> eye =
        Node::FindInScene("world_map")->Find("sample_world/view_camera")->GetComponent<engine::Camera>();
    const float size = eye->m_orthographic_size;
    const float step = 1 - 50.0f / static_cast<float>(engine::Screen::Height());
    // The window's pixel (270, 600) is the screen's point (270.5, 359.5), counted from the bottom.
    ASSERT_TRUE(Xdotool("mousemove --window %1 270 600"));
    ASSERT_TRUE(
        PlayUntil([] { return glm::distance(engine::Input::MousePosition(), Vector2(270.5f, 359.5f)) < 0.01f; }));
    PlayFor(0.5);
    const auto zooms_to = [&](float expected) {
        return PlayUntil([&] { return std::abs(eye->m_orthographic_size - expected) < 1e-3f; });
    };
    ASSERT_TRUE(Xdotool("click 4"));
    EXPECT_TRUE(zooms_to(size * step)) << "a step up zooms in: " << eye->m_orthographic_size;
    ASSERT_TRUE(Xdotool("click 5"));
    PlayFor(0.5);
    ASSERT_TRUE(Xdotool("click 5"));
    EXPECT_TRUE(zooms_to(size * step * (2 - step) * (2 - step)))
        << "two steps down zoom out: " << eye->m_orthographic_size;
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

// Zoomed right out the camera sees past the region, yet the minimap's outline stays on the minimap, and the fog
// tile and the road that the map copies are never drawn themselves.
TEST_F(HomeInAWindow, ZoomedRightOutTheWorldMapKeepsItsOutlineOnTheMinimapAndShowsNoTemplates) {
    Boot();
    ASSERT_TRUE(PlayUntil(IsLoggedIn));
    PlayFor(1);
    Click(Part("Home", "world_group_btn"));
    ASSERT_TRUE(PlayUntil([] { return !!Node::FindInScene("world_map"); }));
    PlayFor(0.5);
    ASSERT_TRUE(Xdotool("mousemove --window %1 270 600"));
    PlayFor(0.3);
    for (int step = 0; step < 40; ++step) {
        ASSERT_TRUE(Xdotool("click 5"));
        PlayFor(0.05);
    }
    PlayFor(0.5);
    Shoot("world_zoomed_out");
    const Ref<Node> minimap = Part("Home", "minimap");
    const Vector2 half = minimap->Find("minimap_land")->GetComponent<widgets::Widget>()->LocalSize() / 2.0f;
    const Ref<MiniMapViewZoneRenderer> zone = minimap->Find("zone")->GetComponent<MiniMapViewZoneRenderer>();
    for (const Vector3& corner : {zone->TopLeft, zone->TopRight, zone->BotLeft, zone->BotRight}) {
        EXPECT_LE(std::abs(corner.x), half.x + 0.01f) << corner.x << ", " << corner.y;
        EXPECT_LE(std::abs(corner.y), half.y + 0.01f) << corner.x << ", " << corner.y;
    }
    EXPECT_GT(zone->TopRight.x - zone->TopLeft.x, 0) << "the outline still has a width";
    const Ref<Node> templates = Node::FindInScene("world_map")->Find("sample_world/templates");
    ASSERT_TRUE(templates);
    EXPECT_FALSE(templates->ActiveInHierarchy());
    const Ref<Node> fog_root = Node::FindInScene("world_map")->Find("sample_world/fog_root");
    ASSERT_GT(fog_root->ChildCount(), 0);
    EXPECT_TRUE(fog_root->Child(0)->ActiveInHierarchy()) << "the copies of the fog tile show";
    EXPECT_THAT(Exceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
