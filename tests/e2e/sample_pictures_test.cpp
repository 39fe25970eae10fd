/*
 * Plays the sample offscreen and checks the colours of single pixels and boxes in its pictures. A
 * test runs the client to a known state and takes a picture with Shoot; At and Count then read
 * that last picture, while PixelOf and the node lookups read the live scene. The two agree as long
 * as no frame runs between the picture and the checks, so a new Shoot is needed after each wait.
 */
#include <set>

#include "base/settings.h"
#include "e2e/routine_errors.h"
#include "e2e/sample_on_screen.h"
#include "fight/core/c_map.h"
#include "fight/troops/c_team_battle_mgr.h"
#include "fight/ui/controls/battle_control_module.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/view/camera_mgr.h"
#include "map/city/npc_ctl.h"
#include "map/world/map_overlays.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"

namespace kavo::test {
namespace {

/// Each of the sample's screens, drawn offscreen as a player sees it on a screen of 540 by 960.
class SamplePictures : public SampleOnScreen {
protected:
    // The presenter is opened here, ahead of the Boot call in each test, because text is laid out
    // with its fonts.
    SamplePictures() { Open(desktop::Presenter::Mode::Offscreen); }

    static constexpr glm::ivec3 kPage{15, 23, 41};
    static constexpr glm::ivec3 kWalkers[] = {{0x5c, 0xb8, 0x5c}, {0xd9, 0x53, 0x4f}, {0x42, 0x8b, 0xca}};
    /// The soldiers' dots and the buttons of the result.
    static constexpr glm::ivec3 kGold{0xe9, 0xa9, 0x3f};
    // Left, top, width and height in picture pixels: the town spans x 91 to 448 and y 222 to 766,
    // and the yard lies inside it.
    static constexpr Rect kTown{91, 222, 358, 545};
    static constexpr Rect kYard{120, 510, 300, 212};

    void OpenTab(const std::string& name) {
        Tap(Part("Home", name + "_group_btn"));
        RunFor(3);
        Shoot(name);
    }

    int32_t WalkerPixels() const {
        // Any two of the three colours differ by more than 16 in some channel, so with Count's
        // tolerance of 8 no pixel is counted twice.
        int32_t pixels = 0;
        for (const glm::ivec3& color : kWalkers)
            pixels += Count(color, kTown);
        return pixels;
    }

    /// One soldier's dot, which lies within the yard's cells.
    static constexpr int32_t kDotPixels = 170;

    static int32_t Soldiers() {
        return static_cast<int32_t>(Part("Home", "soldiers")->GetComponentsInChildren<NpcCtl>().size());
    }
};

TEST_F(SamplePictures, EachTabShowsItsPage) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    OpenTab("ranking");
    // The rows are searched by their label, as their order among the children need not follow the
    // rank.
    Ref<Node> first;
    for (const Ref<Node> row : Part("Home", "objects_panel")->Children())
        if (UiUtil::GetLabel(row->Find("rank")) == "1")
            first = row;
    ASSERT_TRUE(first);
    const glm::ivec2 medal = PixelOf(first->Find("medal"));
    EXPECT_TRUE(IsNear(At(medal.x - 25, medal.y), Hex(0xc98a1f))) << "the first lord's gold medal, beside the rank";

    OpenTab("herald");
    const glm::ivec2 send = PixelOf(Part("Home", "send_btn"));
    // Any colour but the page's will do here; it has to differ by more than 8 in at least one
    // channel.
    EXPECT_FALSE(IsNear(At(send.x, send.y), kPage)) << "the send button";

    OpenTab("world");
    const Ref<engine::LineRenderer> border = Node::FindInScene("world_map")
                                                 ->Find("territory_border/item_root")
                                                 ->Child(0)
                                                 ->GetComponent<engine::LineRenderer>();
    // The expected colour is taken from the line itself and rounded to 8-bit steps just as At
    // rounds a pixel, so a change of the alliance's colour doesn't break the check.
    const Color line = border->m_start_color;
    EXPECT_GT(Count(glm::ivec3(glm::round(Vector3(line.r, line.g, line.b) * 255.0f)), {0, 123, 540, 740}), 200)
        << "an alliance's border";
    EXPECT_EQ(Count(kPage, {0, 300, 540, 560}), 0) << "the map fills the page below the minimap";
    const glm::ivec2 minimap = PixelOf(Part("Home", "minimap"));
    // The box is 160 by 120 pixels with the minimap's origin in its middle; a single pixel of the
    // hint's colour in it fails the test.
    EXPECT_EQ(Count(Hex(0xe8edf7), {static_cast<float>(minimap.x - 80), static_cast<float>(minimap.y - 60), 160, 120}),
              0)
        << "the hint stays clear of the minimap's frame";

    OpenTab("city");
    EXPECT_GT(WalkerPixels(), 200) << "townsfolk walk the plaza";
    // The bounds follow the soldiers present at the picture. With three of them, at most 3 * 170 +
    // 85 = 595 gold pixels may show and at least 255 must, which leaves room for dots that overlap
    // but not for a whole extra one.
    EXPECT_LE(Count(kGold, kYard), Soldiers() * kDotPixels + kDotPixels / 2) << "no dot but the soldiers'";
    EXPECT_GE(Count(kGold, kYard), Soldiers() * kDotPixels / 2);

    OpenTab("battle");
    EXPECT_TRUE(IsNear(At(270, 300), {92, 140, 76})) << "the island's grass";
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

TEST_F(SamplePictures, TheArenasFightShowsItsBannersHeadsIconsAndResultAndTheCityComesBack) {
    // Set before the boot; the test then waits for the fight without tapping the attack button.
    settings::Set("sample.auto_fight", "true");
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    RunFor(1);
    Shoot("city");
    // Kept to compare with the same button once the fight is over.
    const glm::ivec3 attack = At(PixelOf(Part("Home", "attack_btn")).x, PixelOf(Part("Home", "attack_btn")).y);
    EXPECT_TRUE(IsNear(At(270, 150), kPage)) << "the page";
    EXPECT_GT(WalkerPixels(), 200);

    // The banners slide in, one under the other.
    const auto banner = [](const char* name) {
        // Looked up anew on each call, since the panel may not exist yet; the result is then null
        // and the wait goes on.
        const Ref<Node> panel = Node::FindInScene("ui_panel_rotate_tip");
        return panel ? panel->Find(std::string("panel/dynamic/EnemyWarning/") + name) : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return banner("TopTips") && banner("TopTips")->ActiveInHierarchy(); }));
    RunFor(1);
    Shoot("fight_start");
    const auto top = banner("TopTips")->GetComponent<canvas::RectTransform>()->WorldCorners();
    const auto bottom = banner("BottomTips")->GetComponent<canvas::RectTransform>()->WorldCorners();
    // World y grows upward. Corner 0 is the lower left and corner 1 the upper left, so this
    // compares the two facing edges.
    EXPECT_GT(top[0].y, bottom[1].y) << "the upper banner's lower edge is above the lower banner's upper edge";

    // Under way: the heroes' icons side by side, and bars and numbers over the raiders that the master hits.
    const auto hit_head = [] {
        // Gives a head only when a number is up under HudRoot4 and the head's bar is active and
        // inside the fight camera's view. A bar outside the view would satisfy the scene but be
        // absent from the picture.
        const Ref<Node> panel = Node::FindInScene("ui_panel_head");
        if (!panel || !panel->ActiveInHierarchy())
            return Ref<Node>();
        const Ref<Node> numbers = panel->Find("panel/HudRoot4");
        if (!numbers || numbers->ChildCount() == 0 || !numbers->Child(0)->ActiveSelf())
            return Ref<Node>();
        const Ref<engine::Camera> eye = CameraMgr::Instance()->GetFightCamera();
        for (const Ref<Node> head : panel->Find("panel/HPRoot")->Children())
            if (head->Find("HP")->ActiveSelf() &&
                eye->PixelRect().Contains(Vector2(eye->WorldToScreenPoint(head->Find("HP")->Position()))))
                return head;
        return Ref<Node>();
    };
    ASSERT_TRUE(RunUntil([&] { return !!hit_head(); }));
    Shoot("fight_heads");
    const Ref<engine::Camera> fight_camera = CameraMgr::Instance()->GetFightCamera();
    EXPECT_EQ(Node::FindInScene("ui_panel_head")->GetComponent<canvas::Canvas>()->m_camera, fight_camera)
        << "the heads are drawn by the fight camera, not the city's";
    // A part on a layer that the camera leaves out would exist in the scene and still not be
    // drawn. No frame has run since the wait, so hit_head still finds a head.
    for (const Ref<canvas::RectTransform> part : hit_head()->GetComponentsInChildren<canvas::RectTransform>())
        EXPECT_TRUE(fight_camera->Sees(part->GetNode()->Layer())) << part->GetNode()->Name();
    const glm::ivec2 bar = PixelOf(hit_head()->Find("HP"));
    EXPECT_GT(Count({230, 51, 38}, {static_cast<float>(bar.x - 60), static_cast<float>(bar.y - 8), 120, 16}), 40)
        << "a raider's bar at " << bar.x << ", " << bar.y;
    // A set keeps equal places once: icons stacked on one spot would leave fewer than three
    // entries.
    std::set<std::pair<int32_t, int32_t>> icons;
    for (const auto& icon : BattleControlModule::Get()->m_ui->m_IconDic.Values()) {
        const glm::ivec2 place = PixelOf(icon->trans->Find("Icon"));
        icons.insert({place.x, place.y});
        EXPECT_TRUE(IsNear(At(place.x, place.y), {242, 153, 51}, 24)) << "an icon at " << place.x << ", " << place.y;
    }
    EXPECT_EQ(icons.size(), 3u) << "three heroes, three places";

    ASSERT_TRUE(RunUntil([] { return Window("Result") != nullptr; }));
    RunFor(1);
    Shoot("fight_result");
    const glm::ivec2 back = PixelOf(Part("Result", "back_btn"));
    // The label covers the button's middle, so the colour is read 120 pixels to its left.
    EXPECT_TRUE(IsNear(At(back.x - 120, back.y), kGold)) << "the result's button, left of its label";
    EXPECT_TRUE(IsNear(At(back.x, back.y - 100), Hex(0x1b2742))) << "its panel";

    Tap(Part("Result", "back_btn"));
    ASSERT_TRUE(RunUntil([] { return !Window("Result") && Window("Home")->ActiveSelf(); }));
    RunFor(1);
    Shoot("city_after_the_fight");
    EXPECT_TRUE(IsNear(At(270, 150), kPage)) << "the page, not the bare clear colour";
    // The button is looked up again, and a wider tolerance of 24 allows small differences from the
    // first picture.
    EXPECT_TRUE(IsNear(At(PixelOf(Part("Home", "attack_btn")).x, PixelOf(Part("Home", "attack_btn")).y), attack, 24));
    EXPECT_GT(WalkerPixels(), 200) << "the townsfolk still walk";
    EXPECT_THAT(StrayErrors(m_log.Errors()), testing::IsEmpty());
}

TEST_F(SamplePictures, TheTroopBattleShowsBothTroopsAndTheirPanels) {
    Boot();
    ASSERT_TRUE(RunUntil(IsLoggedIn));
    Tap(Part("Home", "city_group_btn"));
    Step(2);
    Tap(Part("Home", "siege_btn"));
    // The tap only asks for the battle; the troops are given time to appear after the stage is
    // set.
    ASSERT_TRUE(RunUntil([] { return CTeamBattleMgr::StageID() == 7; }));
    RunFor(4);
    Shoot("troop_battle");
    const Rect field{0, 123, 540, 740};
    // Each troop is recognised by its colour alone, so both counts use the same box, y 123 to 862
    // across the full width.
    EXPECT_GT(Count({240, 79, 65}, field), 200) << "the red troop";
    EXPECT_GT(Count({79, 152, 249}, field), 200) << "the blue troop";
}

}  // namespace
}  // namespace kavo::test
