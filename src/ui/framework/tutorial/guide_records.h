/*
 * Holds the plain records that guide tasks are built from, each with a list that pairs a setting's
 * outside name with its member. Described applies such a list to a live object, so a new setting
 * needs one line in Members and no code elsewhere to be read or bound. The flag methods build on
 * one another: a focus first needs a target, then an arrow or a hint, and only then do the
 * settings of that arrow or hint count. Nothing enforces the flags here, so a record may hold
 * values that its flags call irrelevant.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/maths.h"

/// The settings that guide tasks carry. Native code only stores them; the scripts read them and act. Numbers such as
/// `m_mask_type` are those of guide_config.h, and the `Enable...` members say whether a setting matters.
namespace kavo::BTGuide {

/// Lets `T::Members`, the one list of a class's settings, serve both the tree files and the script bindings.
template <class T>
struct Described {
    // Members yields pointers to members and no values, so it can stay static. Fields applies them
    // to this object and passes each setting by reference, which lets the same walk read a record
    // or fill it. The cast is valid only when a class names itself as T, as in `Focus :
    // Described<Focus>`.
    void Fields(auto&& field) {
        // The pointer may belong to a base of T: the list of PlotClick starts with the settings of
        // Plot, and `.*` accepts those on a PlotClick too.
        T::Members([&](const char* name, auto member) { field(name, static_cast<T&>(*this).*member); });
    }
};

struct Condition : Described<Condition> {
    static void Members(auto&& member) {
        // These strings are the names that scripts and tree files know. Changing one breaks them,
        // while the C++ member can be renamed freely.
        member("Type", &Condition::m_type);
        member("ID", &Condition::m_id);
        member("Num", &Condition::m_num);
        member("Reverse", &Condition::m_reverse);
    }
    // Type 0 stands for no condition, and then neither the id nor the number matters. The scripts
    // see this one answer as both EnableID and EnableNum.
    bool HasType() const { return m_type != 0; }

    int32_t m_type = 0;
    std::string m_id;
    // Text, like the id, so reading it as a number is up to the check function.
    std::string m_num;
    /// The check function applies it, not the task.
    bool m_reverse = false;
};

struct KeyValuePair : Described<KeyValuePair> {
    static void Members(auto&& member) {
        member("Key", &KeyValuePair::m_key);
        member("Value", &KeyValuePair::m_value);
    }

    std::string m_key;
    std::string m_value;
};

// Also used without a body: PlotMessageFocus and PlotWaitMessage carry only a head.
struct MessageHead : Described<MessageHead> {
    static void Members(auto&& member) {
        member("Key1", &MessageHead::m_key1);
        member("Key2", &MessageHead::m_key2);
    }

    std::string m_key1;
    std::string m_key2;
};

struct MessageBody : Described<MessageBody> {
    static void Members(auto&& member) { member("Params", &MessageBody::m_params); }

    // A list and not a map, so the order is kept and a key may occur twice.
    std::vector<KeyValuePair> m_params;
};

struct Message : Described<Message> {
    static void Members(auto&& member) {
        member("IsLua", &Message::m_is_lua);
        // Head and Body are records themselves. Fields passes them whole, so a callback that wants
        // their settings must call Fields on them in turn.
        member("Head", &Message::m_head);
        member("Body", &Message::m_body);
    }

    bool m_is_lua = true;
    MessageHead m_head;
    MessageBody m_body;
};

/// A node to draw the player's eye to, found in its window by name or by a function of the page.
struct Focus : Described<Focus> {
    static void Members(auto&& member) {
        member("MaskType", &Focus::m_mask_type);
        member("FocusType", &Focus::m_focus_type);
        member("ClickType", &Focus::m_click_type);
        member("SizeCenter", &Focus::m_size_center);
        member("SizeExtend", &Focus::m_size_extend);
        member("EffectExtend", &Focus::m_effect_extend);
        member("ViewName", &Focus::m_view_name);
        member("NodeName", &Focus::m_node_name);
        member("Paths", &Focus::m_paths);
        member("FuncName", &Focus::m_func_name);
        member("FuncParams", &Focus::m_func_params);
        member("CanClick", &Focus::m_can_click);
        member("CanPress", &Focus::m_can_press);
        member("CanDrag", &Focus::m_can_drag);
        member("ShowArrow", &Focus::m_show_arrow);
        member("ArrowTrackAnim", &Focus::m_arrow_track_anim);
        member("ArrowTrackAnimDuration", &Focus::m_arrow_track_anim_duration);
        member("ArrowDirection", &Focus::m_arrow_direction);
        member("ArrowOffset", &Focus::m_arrow_offset);
        member("SizeArrow", &Focus::m_size_arrow);
        member("ShowHint", &Focus::m_show_hint);
        member("HintLocation", &Focus::m_hint_location);
        member("HintOffset", &Focus::m_hint_offset);
        member("HintDocId", &Focus::m_hint_doc_id);
        member("GetDocParamFun", &Focus::m_get_doc_param_fun);
        member("DocFuncParams", &Focus::m_doc_func_params);
    }

    bool EnableEffectExtend() const { return m_focus_type == 2; }
    // A node name and a function name exclude each other. With a view name alone, both may still
    // be filled in; once the node name is set, EnableFuncName turns false, and the other way
    // round.
    bool EnableNodeName() const { return !m_view_name.empty() && m_func_name.empty(); }
    bool EnablePaths() const { return EnableNodeName() && !m_node_name.empty(); }
    bool EnableFuncName() const { return !m_view_name.empty() && m_node_name.empty(); }
    bool EnableFuncParams() const { return EnableFuncName() && !m_func_name.empty(); }
    // True for a view name with exactly one of the node name and the function name. With both set,
    // EnablePaths and EnableFuncParams are both false and there is no target.
    bool HasTarget() const { return EnablePaths() || EnableFuncParams(); }
    bool HasArrow() const { return HasTarget() && m_show_arrow; }
    bool HasHint() const { return HasTarget() && m_show_hint; }
    bool EnableArrowTrackDuration() const { return HasArrow() && m_arrow_track_anim; }
    // Looks at the view name and not at the target, so it can be true while HasHint is still
    // false.
    bool EnableGetDocParamFun() const { return !m_view_name.empty() && m_show_hint; }
    bool EnableDocFuncParams() const { return EnableGetDocParamFun() && !m_get_doc_param_fun.empty(); }

    int32_t m_mask_type = 1;
    int32_t m_focus_type = 2;
    int32_t m_click_type = 1;
    Vector2 m_size_center;
    Vector2 m_size_extend;
    float m_effect_extend = 0;
    std::string m_view_name;
    std::string m_node_name;
    std::vector<std::string> m_paths;
    std::string m_func_name;
    std::vector<KeyValuePair> m_func_params;
    bool m_can_click = true;
    bool m_can_press = true;
    bool m_can_drag = false;
    bool m_show_arrow = false;
    bool m_arrow_track_anim = false;
    float m_arrow_track_anim_duration = 0.8f;
    int32_t m_arrow_direction = 0;
    Vector2 m_arrow_offset;
    Vector2 m_size_arrow;
    bool m_show_hint = false;
    int32_t m_hint_location = 0;
    Vector2 m_hint_offset;
    std::string m_hint_doc_id;
    std::string m_get_doc_param_fun;
    std::vector<KeyValuePair> m_doc_func_params;
};

/// Lines of text, with or without a character who speaks them.
struct Dialog : Described<Dialog> {
    static void Members(auto&& member) {
        member("RoleStyle", &Dialog::m_role_style);
        member("RoleId", &Dialog::m_role_id);
        member("RoleShowRhythm", &Dialog::m_role_show_rhythm);
        member("RoleHideRhythm", &Dialog::m_role_hide_rhythm);
        member("RoleRotation", &Dialog::m_role_rotation);
        member("ShowMirror", &Dialog::m_show_mirror);
        member("Descriptions", &Dialog::m_descriptions);
        member("ButtonStatus", &Dialog::m_button_status);
        member("CircleWaitTime", &Dialog::m_circle_wait_time);
        member("EffectExtend", &Dialog::m_effect_extend);
        member("IsBlackBackground", &Dialog::m_is_black_background);
    }

    bool EnableRoleId() const { return m_role_style != 0; }
    // A style alone is not enough. Style 1 with no role id enables the id setting, but not the
    // settings for rhythm, rotation and mirror, which follow this flag.
    bool HasRole() const { return EnableRoleId() && !m_role_id.empty(); }
    // Counts the entries and ignores their text. The default list has one entry, so this is true
    // for a new dialog.
    bool EnableButtonStatus() const { return !m_descriptions.empty(); }
    // The wait time counts only in button states 2 and 5. A new dialog has state 1, so this is
    // false until the state changes.
    bool EnableCircleWaitTime() const { return EnableButtonStatus() && (m_button_status == 2 || m_button_status == 5); }
    bool EnableEffectExtend() const { return m_circle_wait_time >= 0; }

    int32_t m_role_style = 0;
    std::string m_role_id;
    int32_t m_role_show_rhythm = 2;
    int32_t m_role_hide_rhythm = 2;
    Vector3 m_role_rotation;
    bool m_show_mirror = false;
    std::vector<std::string> m_descriptions = {""};
    int32_t m_button_status = 1;
    // Negative means that no wait time is set. Zero already counts as set for EnableEffectExtend.
    float m_circle_wait_time = -1;
    float m_effect_extend = 1;
    bool m_is_black_background = false;
};

}  // namespace kavo::BTGuide
