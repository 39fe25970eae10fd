/*
 * Sends each method in a table to a node by name, through the script call node:SendMessage, and
 * compares what an observer then sees with the text in the table row. A row supplies the tree, a
 * script to run first, the argument and the observer. The fixture hooks the message buses
 * beforehand, so that what a method sends out lands in a list or a script global that the observer
 * reads. The two tests at the end turn to the shipped content and check that the method names it
 * leads to exist.
 */
#include <fmt/format.h>

#include "app/lighting/day_night_controller.h"
#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "core/bus/msg_manager.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "game_support/game_test.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/animation/timeline_asset.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/class_registry.h"
#include "platform/widgets/widget.h"
#include "ui/controls/bridges/on_click_handle.h"

namespace kavo::test {
namespace {

// Observe takes the fixture, and the fixture takes Called, which holds an Observe, so the class
// has to be named before it can be defined.
class ReachedByName;
/// What the test sees of a call's effect on the receiver.
using Observe = std::function<std::string(ReachedByName&, Ref<Node> receiver)>;

/// A method that node messages, animation and timeline events, delayed calls or the scripts reach by its name.
struct Called {
    // The message goes to the node without naming a class, so this name serves the check that the
    // receiver has the component, and the test's name.
    const char* m_component;
    // Pasted between single quotes into a script and also into the test's name, so it has to be a
    // plain identifier. No two rows may share both class and method, since GoogleTest refuses
    // duplicate test names.
    const char* m_method;
    /// A script expression in which `node` is the receiver; empty to send no argument.
    const char* m_argument;
    /// The receiver's template: its root, or the root's node "receiver".
    const char* m_tree;
    /// Script that runs before the call.
    const char* m_prepare;
    // Called repeatedly while a row with m_loads waits, so it may only read.
    Observe m_observe;
    /// What `m_observe` sees once the call is made.
    const char* m_effect;
    /// The effect waits for an asset that loads in the background.
    bool m_loads = false;
};

// GoogleTest finds this by argument-dependent lookup and prints a row as Class.Method instead of
// its raw bytes.
void PrintTo(const Called& called, std::ostream* out) {
    *out << called.m_component << "." << called.m_method;
}

/// Each observation of the table lands in one list, or in the script global `heard`.
class ReachedByName : public GameTest, public testing::WithParamInterface<Called> {
public:
    ReachedByName() {
        // Key and text become one notice: the TriggerEvent row of MainSceneAnimationEvent expects
        // the key, a space and then the event as JSON.
        MsgManager::SetMsgToLuaCbk([this](std::string key, std::string text) { Note(key + " " + text); });
        MsgManager::AddListener("a:action_anim_event", [this](Params event) {
            Note(fmt::format("a:action_anim_event {} {}", event.Get("event_name").ToString(),
                             event.Get("event_id").ToString()));
        });
        FG_EventSystemMgr::Instance()->AddListener(FG_GameEvent::TimelineEvent, [this](const FGEventArg& type) {
            Note(fmt::format("TimelineEvent {}", type.AsInteger()));
        });
        // Has to exist before a tree is built, because the Animators of kCityAnimator and
        // kWindowAnimator name "Hero" as their controller.
        AddResource("Hero.controller.json", R"({"states": [{"name": "idle"}]})");
    }

    std::string Heard() { return RunLua("return heard").ToString(); }
    // Joins the whole list, so a row fails on a second, unexpected notice as well as on a missing
    // one.
    std::string Notices() const { return Join(m_notices, "; "); }
    std::string Errors() const { return Join(m_log.Errors(), "; "); }

private:
    void Note(std::string notice) { m_notices.push_back(std::move(notice)); }

    // Starts empty for each row, as GoogleTest builds a new fixture per test.
    std::vector<std::string> m_notices;
};

std::string Heard(ReachedByName& test, Ref<Node>) {
    return test.Heard();
}

std::string Notices(ReachedByName& test, Ref<Node>) {
    return test.Notices();
}

// Lists what is still attached: after DestroyAnimator the Animator is gone and
// "MainCityAnimatorCtl MainSceneAnimationEvent" remains.
std::string ClassNames(ReachedByName&, Ref<Node> receiver) {
    std::vector<std::string> names;
    for (const Ref<engine::Component> component : receiver->GetComponents<engine::Component>())
        names.emplace_back(component->ClassName());
    return Join(names, " ");
}

// Finds either controller through DayNightCycle, so one observer serves both rows. Six decimals
// turn 1 / 240 = 0.0041666... into "0.004167".
std::string TimeOfDay(ReachedByName&, Ref<Node> receiver) {
    return fmt::format("{:.6f}", receiver->GetComponent<DayNightCycle>()->currentTimeOfDay);
}

// Offset 5 over the list "a", "b" gives the depths 5 and 6, so the order of the list is checked
// along with the offset.
std::string WidgetDepths(ReachedByName&, Ref<Node> receiver) {
    return fmt::format("{} {}", receiver->Find("a")->GetComponent<widgets::Widget>()->Depth(),
                       receiver->Find("b")->GetComponent<widgets::Widget>()->Depth());
}

std::string ExtraParticleSpeed(ReachedByName&, Ref<Node> receiver) {
    return fmt::format("{}", receiver->Find("extra")->GetComponent<engine::ParticleSystem>()->m_simulation_speed);
}

/// The copies that the receiver's "body" holds.
std::string EffectsInBody(ReachedByName&, Ref<Node> receiver) {
    std::vector<std::string> names;
    // The suffix tells an instance from a node of the template. Until the asset has loaded there
    // is no such child and the result is empty, which keeps the test waiting.
    for (const Ref<Node> child : receiver->Find("body")->Children())
        if (child->Name().ends_with("(Clone)"))
            names.push_back(child->Name());
    return Join(names, " ");
}

// The observer returns the text alone when the log has it, whatever else was logged around it, and
// otherwise all the errors, so that the failed comparison shows them. The text is captured by
// value because the observer lives on in the table after this call.
Observe ErrorNaming(std::string text) {
    return [text](ReachedByName& test, Ref<Node>) {
        const std::string errors = test.Errors();
        return errors.find(text) != std::string::npos ? text : errors;
    };
}

constexpr const char* kSceneCamera = R"({"name": "receiver", "components": [
    {"type": "Camera"}, {"type": "SceneCamera"}, {"type": "OnSceneEventHandle"}]})";
constexpr const char* kCityAnimator = R"({"name": "receiver", "components": [
    {"type": "Animator", "controller": "Hero"}, {"type": "MainCityAnimatorCtl"}, {"type": "MainSceneAnimationEvent"}]})";
// Both event components have a TriggerEvent, and the message cannot say which one is meant. The
// observer separates them: Heard reads the callback set on QZAnimatorEvent, Notices the listener
// on the bus.
constexpr const char* kWindowAnimator = R"({"name": "a_uiwindow", "children": [{"name": "receiver", "components": [
    {"type": "Animator", "controller": "Hero"}, {"type": "QZAnimatorEvent"}, {"type": "QZCSharpAnimatorEvent"}]}]})";
constexpr const char* kFightAnimator = R"({"name": "receiver", "components": [
    {"type": "FG_AnimationEvent", "eventType": 10}]})";
// Disabled, so that only the message steps the cycle.
constexpr const char* kDayNight = R"({"name": "receiver", "components": [
    {"type": "DayNightController", "enabled": false, "sun": "sun", "fillLight": "fill"}], "children": [
    {"name": "sun", "components": [{"type": "Light"}]}, {"name": "fill", "components": [{"type": "Light"}]}]})";
constexpr const char* kBakedDayNight =
    R"({"name": "receiver", "components": [{"type": "DayNightControllerBakery", "enabled": false}]})";
constexpr const char* kOffsetOrder = R"({"name": "receiver", "components": [
    {"type": "WidgetOffsetOrder", "offset": 5, "widgets": ["a", "b"]}], "children": [
    {"name": "a", "components": [{"type": "Label"}]}, {"name": "b", "components": [{"type": "Label"}]}]})";
// The node "extra" starts inactive, and the row's prepare script activates it before the message
// hands it over. Speed 2 is the number that must turn up on its particle system.
constexpr const char* kEffectTime = R"({"name": "receiver", "components": [
    {"type": "ParticleSystemUnscaledTime", "Speed": 2}], "children": [
    {"name": "extra", "active": false, "components": [{"type": "ParticleSystem"}]}]})";
// Disabled, as it would want the window manager's camera.
constexpr const char* kLoadingWindow =
    R"({"name": "receiver", "components": [{"type": "LoadingView", "enabled": false}], "children": [
    {"name": "body"}, {"name": "logo_icon"}]})";

// Relies on the global `node`, which the test sets before it runs this.
constexpr const char* kHearClick =
    "node:GetComponent('SceneCamera').onClick = function(n) heard = 'onClick ' .. n.name end";
constexpr const char* kHearPress =
    "node:GetComponent('SceneCamera').onPress = function(n, state) "
    "heard = 'onPress ' .. n.name .. ' ' .. tostring(state) end";
// The callback is set on the class and not on a node. It joins its three arguments, which gives
// "a:action_anim_event hero hit".
constexpr const char* kHearAnimation =
    "QZAnimatorEvent.SetAnimCallback(function(key, name, id) heard = key .. ' ' .. name .. ' ' .. id end)";

// One step of the cycle moves the time of day by one second of the whole day: 1 / (60 + 60 + 120) by default.
const Called kCalled[] = {
    {"OnSceneEventHandle", "OnClick", "node", kSceneCamera, kHearClick, Heard, "onClick receiver"},
    {"OnSceneEventHandle", "OnPress", "{node, true}", kSceneCamera, kHearPress, Heard, "onPress receiver true"},
    {"MainCityAnimatorCtl", "NearToFarOver", "", kCityAnimator, "", Notices,
     "MainCity:action_near_to_far_over nothing"},
    {"MainCityAnimatorCtl", "FarToNearOver", "", kCityAnimator, "", Notices,
     "MainCity:action_far_to_near_over nothing"},
    {"MainCityAnimatorCtl", "TimeAgeOVer", "", kCityAnimator, "", Notices, "MainCity:action_time_age_over nothing"},
    {"MainCityAnimatorCtl", "DestroyAnimator", "", kCityAnimator, "", ClassNames,
     "MainCityAnimatorCtl MainSceneAnimationEvent"},
    {"MainSceneAnimationEvent", "TriggerEvent", "'12'", kCityAnimator, "", Notices,
     R"(MainCity:action_anim_event {"event_id":12,"event_name":"cg_animation"})"},
    {"QZAnimatorEvent", "TriggerEvent", "'hit'", kWindowAnimator, kHearAnimation, Heard,
     "a:action_anim_event hero hit"},
    {"QZCSharpAnimatorEvent", "TriggerEvent", "'hit'", kWindowAnimator, "", Notices, "a:action_anim_event hero hit"},
    {"FG_AnimationEvent", "DispatchAnimatorEvent", "7", kFightAnimator, "", Notices, "TimelineEvent 7"},
    {"FG_AnimationEvent", "SelectStageId", "3", kFightAnimator, "", ErrorNaming("FG_AnimationEvent::此代码已经删除"),
     "FG_AnimationEvent::此代码已经删除"},
    {"DayNightController", "UpdateCycle", "", kDayNight, "", TimeOfDay, "0.004167"},
    {"DayNightControllerBakery", "UpdateCycle", "", kBakedDayNight, "", TimeOfDay, "0.004167"},
    {"WidgetOffsetOrder", "UpdateOffset", "", kOffsetOrder, "", WidgetDepths, "5 6"},
    {"ParticleSystemUnscaledTime", "OnAttachmentCreated", "node:Find('extra')", kEffectTime,
     "node:Find('extra'):SetActive(true)", ExtraParticleSpeed, "2"},
    {"LoadingView", "PlayLogoEffect", "", kLoadingWindow, "", EffectsInBody, "Eff_UI_LoadingLogo_b(Clone)", true},
    {"LoadingView", "PlayLoadingEffect", "", kLoadingWindow, "", EffectsInBody, "Eff_loading(Clone)", true},
};

TEST_P(ReachedByName, TheMethodDoesWhatItsClassSays) {
    const Called& called = GetParam();
    const Ref<Node> root = Build(called.m_tree);
    const Ref<Node> receiver = root->Name() == "receiver" ? root : root->Find("receiver");
    ASSERT_TRUE(receiver);
    // A misspelt class or a tree without the component stops here instead of showing up later as a
    // missing effect.
    ASSERT_TRUE(receiver->GetComponent(called.m_component));
    // Comes before the prepare script and the call, since both refer to `node`, as do some of the
    // arguments.
    Lua().SetGlobal("node", receiver);
    RunLua(called.m_prepare);

    // The comma belongs to the argument: an empty one gives node:SendMessage('UpdateCycle'), while
    // "7" gives node:SendMessage('DispatchAnimatorEvent', 7).
    const std::string argument = *called.m_argument ? fmt::format(", {}", called.m_argument) : "";
    RunLua(fmt::format("node:SendMessage('{}'{})", called.m_method, argument));
    Step();
    // The outcome of the wait can be dropped: if the asset never arrives, the comparison below
    // fails and shows what was there instead.
    if (called.m_loads)
        (void)RunUntil([&] { return called.m_observe(*this, receiver) == called.m_effect; });
    EXPECT_EQ(called.m_observe(*this, receiver), called.m_effect);
}

// Three classes have a row for TriggerEvent, so the method alone would not make a unique name.
INSTANTIATE_TEST_SUITE_P(EveryMethod, ReachedByName, testing::ValuesIn(kCalled),
                         [](const testing::TestParamInfo<Called>& info) {
                             return fmt::format("{}_{}", info.param.m_component, info.param.m_method);
                         });

using ShippedContent = GameTest;

TEST_F(ShippedContent, EveryClipAndTimelineCallsMethodsThatAComponentHas) {
    // Each folder as a bundle of its own, where a timeline finds its clips by name.
    std::map<std::filesystem::path, std::vector<zip::File>> folders;
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KAVO_SOURCE_DIR "/content")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".clip.json") || name.ends_with(".timeline.json")) {
            // Indexing creates the folder's entry, still empty. The second loop fills it, once per
            // folder however many clips lie there.
            folders[entry.path().parent_path()];
            ++files;
        }
    }
    size_t loaded = 0;
    for (auto& [folder, entries] : folders) {
        // Takes the regular files of this folder alone; a subfolder gets its own bundle if it
        // holds clips or timelines.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                entries.push_back({entry.path().filename().string(), files::Read(entry.path())});
        const Ref<engine::Bundle> bundle = engine::Bundle::LoadFromMemory(zip::Pack(entries), folder.filename());
        loaded += bundle->LoadAllAssets<engine::AnimationClip>().size();
        loaded += bundle->LoadAllAssets<engine::TimelineAsset>().size();
    }
    // With no file found, 0 would equal 0 below and the test would pass on nothing.
    EXPECT_GT(files, 0u);
    // Falls short when a bundle does not yield one of the files counted in the walk.
    EXPECT_EQ(loaded, files);
    EXPECT_EQ(m_log.Count("which no component has"), 0) << Join(m_log.Errors(), "\n");
}

// A click on a button of a native window starts its controller's action "action_" + the button's name.
TEST_F(ShippedContent, EveryButtonOfANativeWindowHasItsControllersAction) {
    int buttons = 0;
    // Each name leads to two things: "Loading" to the prefab
    // "prefab/ui/ui_window/Loading_uiwindow" and to the class "LoadingCtl".
    for (const std::string window : {"Error", "ZUdiz", "Loading", "AccountLoginPop", "PrivacyAsk"}) {
        const Ref<Node> tree = engine::Resources::Load<Node>("prefab/ui/ui_window/" + window + "_uiwindow");
        ASSERT_TRUE(tree) << window;
        const engine::ClassInfo* controller = engine::FindClass(window + "Ctl");
        ASSERT_TRUE(controller) << window;
        // Buttons in parts of the window that start hidden count too.
        for (const Ref<OnClickHandle> button :
             tree->GetComponentsInChildren<OnClickHandle>(engine::Search::WithInactive)) {
            ++buttons;
            // Expects rather than asserts, so the loop goes on and reports further buttons as
            // well.
            EXPECT_TRUE(controller->FindMethod("action_" + button->GetNode()->Name()))
                << window << ": " << button->GetNode()->Name();
        }
    }
    EXPECT_GT(buttons, 0);
}

}  // namespace
}  // namespace kavo::test
