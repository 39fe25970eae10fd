/*
 * Sends battle events to the Lua side as broadcasts, each under a key made of a receiver's name
 * and an action. Events with data go through Send, which prints their named values as one JSON
 * object; events without data broadcast an empty string. No state is kept here, so every call
 * stands alone. Two functions hand text back to the caller instead of sending it: the path of a
 * node and the JSON that wraps such a path.
 */
#include "battle/data/battle_util.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/node.h"
#include "platform/engine/record.h"
#include "platform/engine/render/camera.h"
#include "ui/facade/rivo/core.h"

namespace kavo::battle::BattleUtil {
namespace {

Value VectorValue(Vector3 v) {
    return Value(Params{{"x", Value(v.x)}, {"y", Value(v.y)}, {"z", Value(v.z)}});
}

void Send(std::string_view key, const Params& members) {
    MsgManager::BroadcastToLua(key, engine::PrintJson(Value(members)));
}

}  // namespace

void NotifyAddCommandPoint(int32_t add_command_point, Vector3 screen_pos, float fly_time) {
    Send("RpgDispatchTroopsMain:action_add_command_point", {{"add_command_point", Value(add_command_point)},
                                                            {"screen_pos", VectorValue(screen_pos)},
                                                            {"fly_time", Value(fly_time)}});
}

void NotifyAliveTroopNum(int32_t troop_id, int32_t alive_num) {
    Send("RpgDispatchTroopsMain:action_update_troop_alive_num",
         {{"troop_id", Value(troop_id)}, {"alive_num", Value(alive_num)}});
}

void NotifyConfirmTroop(int32_t troop_id) {
    Send("RpgDispatchTroopsMain:action_confirm_troop", {{"troop_id", Value(troop_id)}});
}

void NotifyConfirmSkill(int32_t skill_id) {
    Send("RpgDispatchTroopsMain:action_confirm_skill", {{"skill_id", Value(skill_id)}});
}

void NotifyConfirmDungeonRpgEnter(int32_t floor_id, std::string_view battle_key) {
    Send("RTSBattle:action_confirm_dungeon_rpg_enter",
         {{"floor_id", Value(floor_id)}, {"battle_key", Value(std::string(battle_key))}});
}

void NotifyClickSendTroopArea() {
    MsgManager::BroadcastToLua("RpgBattleMain:action_add_click_send_troop_area_tip", "");
}

void NotifyClickSendSkillArea() {
    MsgManager::BroadcastToLua("RpgBattleMain:action_add_click_send_skill_area_tip", "");
}

void NotifyOnlyMainBuildingAlive() {
    MsgManager::BroadcastToLua("RpgDispatchTroopsMain:action_destroy_all_building_except_main_building", "");
}

void ShakeCamera(Vector3 strength, int32_t vibrato, float duration) {
    Send("RTSBattle:action_shake_camera",
         {{"duration", Value(duration)}, {"vibrato", Value(vibrato)}, {"strength", VectorValue(strength)}});
}

void NotifyOpenInvestigatePopView(Ref<Node> target, int32_t id, int32_t lv, int32_t hp, Ref<engine::Camera> camera,
                                  float atk) {
    // The view is placed at the "Blood_new" node if the target has one, otherwise at the target's
    // own position.
    const Ref<Node> blood = RIVO::FindTrans(target, "Blood_new", true);
    const Vector3 screen = camera->WorldToScreenPoint((blood ? blood : target)->Position());
    Params members{
        {"x", Value(screen.x)}, {"y", Value(screen.y)}, {"id", Value(id)}, {"lv", Value(lv)}, {"hp", Value(hp)}};
    // An attack of exactly 0 is left out of the message, so a receiver sees no "atk" member at all
    // rather than a zero.
    if (atk != 0)
        members.Set("atk", Value(atk));
    Send("RpgInvestigateTipsPop:action_open", members);
}

void NotifyCloseInvestigatePopView() {
    MsgManager::BroadcastToLua("RpgInvestigateTipsPop:action_close", "");
}

void NotifyBattleEnd() {}

// Climbs from the node to the top and puts each name in front of the path. A node without a parent
// ends the climb and is not named: for Root/A/B the result is "A/B", and for Root itself or a null
// node it is empty.
std::string FullPath(Ref<Node> node) {
    std::string path;
    for (Ref<Node> at = node; at && at->Parent(); at = at->Parent())
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    return path;
}

std::string NotifyPlayFirstSelectTargetEffect(Ref<Node> target) {
    return engine::PrintJson(Value(Params{{"target_full_path", Value(FullPath(target))}}));
}

}  // namespace kavo::battle::BattleUtil
