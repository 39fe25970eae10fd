#include <string_view>

#include "core/util/util_nodes.h"
#include "game_support/game_test.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/node.h"

namespace kavo::test {
namespace {

/// A node that native code looks up on a shipped template that it loads by name, and what it takes from there.
struct LookedUp {
    const char* m_template;
    /// A path below the template's root, empty for the root itself, or after a "*" a name searched for through the
    /// whole template, as the code searches for it.
    const char* m_node;
    /// Empty where the code needs the node alone.
    const char* m_component;
};

void PrintTo(const LookedUp& row, std::ostream* out) {
    *out << row.m_template << " " << row.m_node << " " << row.m_component;
}

constexpr std::string_view kBattle = "UI/Scene/RTSBattle/rts_battle_root";

const LookedUp kLookedUp[] = {
    // The battle's pool of command-point numbers: the first child of its node is its template.
    {kBattle.data(), "", "BattleSceneMgr"},
    {kBattle.data(), "UICamera", "Camera"},
    {kBattle.data(), "battle_root/ai_root", ""},
    {kBattle.data(), "dispatch_area_root", ""},
    {kBattle.data(), "command_num_root", "CommandNumMgr"},
    {kBattle.data(), "command_num_root/command_num_item", "TweenAlpha"},
    {kBattle.data(), "command_num_root/command_num_item", "UIFollowTarget"},
    {kBattle.data(), "command_num_root/command_num_item/command_num_offset/command_num", "Label"},
    // The commanders' models move by their skin's animator.
    {"UI/Scene/RTSBattle/commander3d/commander3d-1", "*skin", "Animator"},
    {"UI/Scene/RTSBattle/commander3d/commander3d-3", "*skin", "Animator"},
    {"UI/Scene/RTSBattle/astar_path_20001", "", "PathGrid"},
    // Curves read from the tweens and curve holders of templates.
    {"3dui/high/effects/RTSBattle/curve_shake_vector", "", "TweenPosition"},
    {"3dui/high/effects/RTSBattle/curve_shake_uspeed", "", "TweenPosition"},
    {"3dui/high/effects/ui_effect/curve_move_cuver", "", "TweenPosition"},
    {"UI/Scene/MainCity/city_anim_curve", "list_view_scale_curve", "AnimCurve"},
    {"UI/Scene/MainCity/city_anim_curve", "list_view_alpha_curve", "AnimCurve"},
    {"UI/Scene/MainCity/city_anim_curve", "list_view_position_curve", "AnimCurve"},
    // The window layer's roots and cameras.
    {"prefab/ui/UI_root", "", "Root"},
    {"prefab/ui/UICamera", "", "Camera"},
    {"prefab/ui/UICamera", "", "EventCamera"},
    {"prefab/ui/button_animator", "", "Animator"},
    {"prefab/ui/hudtextprefab/HudTextRoot", "*target", ""},
    {"prefab/ui/hudtextprefab/HudTextRoot", "*hudtext", "HudText"},
    {"prefab/ui/label_font", "label", "Label"},
    {"prefab/ui/label_font", "label_bold", "Label"},
    {"prefab/ui/ui_use_item/progress_thumb", "*label", "Label"},
    {"UI/Reward/reward_root", "item/bg", "SpriteWidget"},
    {"animation/Eff_UI_LoadingLogo_b", "*logo_icon_a", "TextureWidget"},
    {"animation/Eff_UI_LoadingLogo_b", "*logo_icon_b", "TextureWidget"},
    // The boot windows that native views fill.
    {"prefab/ui/ui_window/Loading_uiwindow", "*body", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*thumb", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*logo_icon", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*bg_icon_1", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*window_bg_root", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*loading_lb", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*loading_progress_bar", ""},
    {"prefab/ui/ui_window/Loading_uiwindow", "*info_lb", ""},
    {"prefab/ui/ui_window/Error_uiwindow", "*error_root", ""},
    {"prefab/ui/ui_window/Error_uiwindow", "*error_desc", ""},
    {"prefab/ui/ui_window/Error_uiwindow", "*title_lb", ""},
    {"prefab/ui/ui_window/Error_uiwindow", "*one_button_tab", ""},
    {"prefab/ui/ui_window/Error_uiwindow", "*two_button_tab", ""},
};

class ShippedTemplates : public GameTest, public testing::WithParamInterface<LookedUp> {};

TEST_P(ShippedTemplates, CarryWhatTheCodeLooksUpOnThem) {
    const LookedUp& row = GetParam();
    const Ref<Node> prefab = engine::Resources::Load<Node>(row.m_template);
    ASSERT_TRUE(prefab);
    const std::string_view path = row.m_node;
    const Ref<Node> node = path.starts_with('*') ? Util::GetTrans(prefab, path.substr(1))
                           : path.empty()        ? prefab
                                                 : prefab->Find(path);
    ASSERT_TRUE(node);
    if (*row.m_component)
        EXPECT_TRUE(node->GetComponent(row.m_component));
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedTemplates, testing::ValuesIn(kLookedUp));

}  // namespace
}  // namespace kavo::test
