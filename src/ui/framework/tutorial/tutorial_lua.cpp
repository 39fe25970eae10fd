/*
 * Makes the tutorial's records, tasks and number lists available to scripts under "BTGuide.", and
 * registers the tasks by name for the tree files. BindMembers turns a class's Members list into
 * script properties, and BindTask adds the tree registration on top. Hooks appear as static fields
 * of the task class that uses them, so a script that assigns one writes straight into State(). The
 * Enable... flags are read-only properties, some of them one C++ test under several names.
 */
#include "platform/behaviour/behaviour_tree.h"
#include "platform/engine/record.h"
#include "platform/script/module.h"
#include "ui/framework/bindings.h"
#include "ui/framework/tutorial/guide_config.h"
#include "ui/framework/tutorial/plot_tasks.h"

namespace kavo::BTGuide {
namespace {

using behaviour::BehaviourTree;
using behaviour::Task;

/// A record inside another is handed out by reference, so that `step.Focus.NodeName = "x"` reaches the step.
template <class T, class Base = void>
script::ClassBuilder<T> BindMembers(script::Module& lua, const std::string& name) {
    script::ClassBuilder<T> bound = lua.Class<T, Base>("BTGuide." + name);
    // Classes without a Members list, such as Success or TriggerActionSelector, are bound with no
    // settings of their own.
    if constexpr (requires { T::Members([](const char*, auto) {}); }) {
        // Owner is deduced from the member pointer and tells which class declares the setting: for
        // PlotClick it is Plot for "Params" and PlotClick for "AutoClick".
        T::Members([&]<class Member, class Owner>(const char* member_name, Member Owner::* member) {
            // Inherited settings are skipped because the script class gets them from its base;
            // PlotClick names Plot as Base. A record is handed out as a pointer that shares
            // ownership with its owner, so a script that keeps only `step.Focus` also keeps the
            // step alive. Other types, numbers and lists among them, are bound as plain fields.
            if constexpr (!std::is_same_v<Owner, T>)
                return;
            else if constexpr (engine::Record<Member>)
                bound.Property(
                    member_name,
                    [member](std::shared_ptr<T> owner) { return std::shared_ptr<Member>(owner, &(*owner.*member)); },
                    [member](T& owner, const Member& value) { owner.*member = value; });
            else
                bound.Field(member_name, member);
        });
    }
    // Returned so that the caller can add the properties and methods that Members does not list.
    return bound;
}

/// Trees name a task without its namespace.
template <class T, class Base = Task>
script::ClassBuilder<T> BindTask(script::Module& lua, const std::string& space, const std::string& name) {
    // Two names arise from one call. For space "Plot" and name "PlotClick", tree files say
    // "PlotClick" and scripts say "BTGuide.Plot.PlotClick". The space is not part of the tree
    // name, so task names must differ across all spaces.
    behaviour::RegisterTask<T>(name);
    return BindMembers<T, Base>(lua, space + "." + name);
}

// Publishes one test under several names, for settings that matter under the same condition. If
// one of them needs a rule of its own, take its name out of the list and bind it separately.
template <class T>
void AddFlags(script::ClassBuilder<T>& bound, bool (T::*flag)() const, std::initializer_list<const char*> names) {
    for (const char* name : names)
        bound.Property(name, flag);
}

void BindRecords(script::Module& lua) {
    BindMembers<KeyValuePair>(lua, "Plot.KeyValuePair");
    BindMembers<MessageHead>(lua, "Plot.MessageHead");
    BindMembers<MessageBody>(lua, "Plot.MessageBody");
    BindMembers<Message>(lua, "Plot.Message");

    auto condition = BindMembers<Condition>(lua, "Plot.Condition");
    AddFlags(condition, &Condition::HasType, {"EnableID", "EnableNum"});

    auto dialog = BindMembers<Dialog>(lua, "Plot.Dialog")
                      .Property("EnableRoleId", &Dialog::EnableRoleId)
                      .Property("EnableButtonStatus", &Dialog::EnableButtonStatus)
                      .Property("EnableCircleWaitTime", &Dialog::EnableCircleWaitTime)
                      .Property("EnableEffectExtend", &Dialog::EnableEffectExtend);
    // These four need a role id as well as a style, whereas EnableRoleId above needs only the
    // style.
    AddFlags(dialog, &Dialog::HasRole,
             {"EnableRoleShowRhythm", "EnableRoleHideRhythm", "EnableRoleRotation", "EnableShowMirror"});

    auto focus = BindMembers<Focus>(lua, "Plot.Focus")
                     .Property("EnableEffectExtend", &Focus::EnableEffectExtend)
                     .Property("EnableNodeName", &Focus::EnableNodeName)
                     .Property("EnablePaths", &Focus::EnablePaths)
                     .Property("EnableFuncName", &Focus::EnableFuncName)
                     .Property("EnableFuncParams", &Focus::EnableFuncParams)
                     .Property("EnableArrowTrackDuration", &Focus::EnableArrowTrackDuration)
                     .Property("EnableGetDocParamFun", &Focus::EnableGetDocParamFun)
                     .Property("EnableDocFuncParams", &Focus::EnableDocFuncParams);
    // The three lists follow the stages of filling in a focus. With a view and a node name but no
    // arrow, EnableShowArrow is true and EnableArrowOffset is false; setting ShowArrow turns the
    // second one true.
    AddFlags(focus, &Focus::HasTarget,
             {"EnableCanClick", "EnableCanPress", "EnableCanDrag", "EnableShowArrow", "EnableShowHint"});
    AddFlags(focus, &Focus::HasArrow,
             {"EnableArrowTrackAnim", "EnableArrowOffset", "EnableSizeArrow", "EnableArrowDirection"});
    // A hint must be switched on and have a target before its place and text matter.
    AddFlags(focus, &Focus::HasHint, {"EnableHintLocation", "EnableHintOffset", "EnableHintDocId"});
}

void BindTriggers(script::Module& lua) {
    // Scripts start a trigger check by writing an action number here; -1 means that none is
    // waiting. The field is given as a lambda and not as an address, so it can be looked up
    // through State(), whose content UnInit resets.
    BindTask<TriggerActionSelector>(lua, "Trigger", "TriggerActionSelector").StaticField("ActionType", [] {
        return &State().m_action_type;
    });
    // OnCheck is a separate hook on each class. Here it takes a guide id and answers whether that
    // guide is done, so true holds the guide back, while true from the OnCheck of TriggerCondition
    // lets it go on.
    BindTask<TriggerGuide>(lua, "Trigger", "TriggerGuide")
        .StaticField("OnCheck", [] { return &State().m_guide_is_done; })
        .StaticField("OnStartGuide", [] { return &State().m_start_guide; })
        .Method("__tostring", &TriggerGuide::ToString);
    BindTask<TriggerCondition>(lua, "Trigger", "TriggerCondition")
        .StaticField("OnCheck", [] { return &State().m_trigger_condition; })
        .Method("__tostring", &TriggerCondition::ToString);
    BindTask<TriggerConditionInScene>(lua, "Trigger", "TriggerConditionInScene").StaticField("OnCheck", [] {
        return &State().m_in_scene;
    });
    // The hook answers whether the view is shown, and the task compares that with IsShowing. The
    // script must not apply IsShowing itself, or it would count twice.
    BindTask<TriggerConditionViewShow>(lua, "Trigger", "TriggerConditionViewShow").StaticField("OnCheck", [] {
        return &State().m_view_is_shown;
    });
    BindTask<Success>(lua, "Tasks", "Success");
    BindTask<Failure>(lua, "Tasks", "Failure");
}

void BindPlots(script::Module& lua) {
    BindTask<GuideOpera>(lua, "Plot", "GuideOpera");
    // Kept apart from the check of TriggerCondition, although both take the same Condition record.
    BindTask<PlotCondition>(lua, "Plot", "PlotCondition").StaticField("OnCheck", [] {
        return &State().m_plot_condition;
    });
    // Bound with BindMembers and not BindTask, so scripts get it as the common base of the steps
    // but tree files cannot name a bare Plot. It comes before the steps that name it as their
    // base.
    BindMembers<Plot, Task>(lua, "Plot.Plot")
        .Static("SetEvent", &Plot::SetEvent)
        .Field("ExecutionStatus", &Plot::ExecutionStatus)
        .Method("FinishPlot", &Plot::FinishPlot)
        .Method("__tostring", &Plot::ToString);
    // Only this step has flags of its own. MessageTag matters once the focus has a target and
    // NeedFinishMessage is set.
    BindTask<PlotClick, Plot>(lua, "Plot", "PlotClick")
        .Property("EnableNeedFinishMessage", &PlotClick::EnableNeedFinishMessage)
        .Property("EnableMessageTag", &PlotClick::EnableMessageTag);
    BindTask<PlotDialog, Plot>(lua, "Plot", "PlotDialog");
    BindTask<PlotDialogFocus, Plot>(lua, "Plot", "PlotDialogFocus");
    BindTask<PlotMessageFocus, Plot>(lua, "Plot", "PlotMessageFocus");
    BindTask<PlotNotifyMessage, Plot>(lua, "Plot", "PlotNotifyMessage");
    BindTask<PlotWaitMessage, Plot>(lua, "Plot", "PlotWaitMessage");

    // The last two are free functions that take the tree first, which lets them serve as its
    // methods. A script has to keep what AddBehaviorEnd returns, since RemoveBehaviorEnd needs
    // that handler and does not accept the script function.
    lua.Class<BehaviourTree, engine::Component>("BehaviourTree")
        .Method("GetGuidePlots", &BehaviourTree::FindTasks<Plot>)
        .Method("GetGuidePlotConditions", &BehaviourTree::FindTasks<PlotCondition>)
        .Method("GetGuideTriggerConditions", &BehaviourTree::FindTasks<TriggerCondition>)
        .Method("GetGuideOpera", &BehaviourTree::FindTask<GuideOpera>)
        .Method("GetTriggerGuides", &BehaviourTree::FindTasks<TriggerGuide>)
        .Method("AddBehaviorEnd", &BehaviorExtend::AddBehaviorEnd)
        .Method("RemoveBehaviorEnd", &BehaviorExtend::RemoveBehaviorEnd);
}

void BindNumberLists(script::Module& lua) {
    // The records store these settings as plain int32_t, so the lists only give scripts names for
    // the numbers and restrict nothing.
    const std::string space = "BTGuide.Editor.Config.";
    lua.Enum<Config::SceneType>(space + "SceneType");
    lua.Enum<Config::ActionType>(space + "ActionType");
    lua.Enum<Config::ConditionType>(space + "ConditionType");
    lua.Enum<Config::ForceType>(space + "ForceType");
    lua.Enum<Config::PlotForceType>(space + "PlotForceType");
    lua.Enum<Config::StartOperationType>(space + "StartOperationType");
    lua.Enum<Config::MaskType>(space + "MaskType");
    lua.Enum<Config::FocusType>(space + "FocusType");
    lua.Enum<Config::ClickType>(space + "ClickType");
    lua.Enum<Config::ArrowTowardsType>(space + "ArrowTowardsType");
    lua.Enum<Config::HintPositionType>(space + "HintPositionType");
    lua.Enum<Config::DialogCharacterStyle>(space + "DialogCharacterStyle");
    lua.Enum<Config::ModelShowRhythm>(space + "ModelShowRhythm");
    lua.Enum<Config::ModelHideRhythm>(space + "ModelHideRhythm");
    lua.Enum<Config::DialogButtonStatus>(space + "DialogButtonStatus");
    lua.Enum<Config::PlotFinishType>(space + "PlotFinishType");
}

}  // namespace

// Records are bound before the tasks that have properties of their types.
void RegisterTutorial(script::Module& lua) {
    BindRecords(lua);
    BindTriggers(lua);
    BindPlots(lua);
    BindNumberLists(lua);
}

}  // namespace kavo::BTGuide
