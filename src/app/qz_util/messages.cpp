/*
 * Carries messages from the scripts to the native bus, and opens addresses. Some functions
 * broadcast under a key that the caller gives; others fix both the key and the parameter names,
 * which the listeners must match exactly. Two take a JSON array of messages, unpack it with
 * `ElementsOf` and act on each element in order. For the opposite direction,
 * `SetBroadcastMsgToLuaCbk` hands the bus a callback.
 */
#include "app/qz_util/messages.h"

#include "base/parse.h"
#include "core/bus/msg_manager.h"
#include "core/json/json_object.h"
#include "core/util/qz_text.h"
#include "platform/engine/device.h"
#include "platform/engine/node.h"
#include "platform/script/function.h"

namespace kavo::QZUtil {
namespace {

/// None for any other text.
std::vector<JSONObject> ElementsOf(std::string_view json) {
    const JSONObject parsed(json);
    return parsed.IsArray() ? parsed.AsArray() : std::vector<JSONObject>();
}

/// Nil for an unknown kind.
Value ReadAs(std::string_view kind, const JSONObject& text) {
    // The value is written as text whatever its kind, so a number arrives as "5" with the kind
    // "int".
    if (kind == "string")
        return text.AsString();
    if (kind == "bool")
        return ParseBool(text.AsString());
    if (kind == "int")
        return ParseInt(text.AsString());
    if (kind == "float")
        return ParseFloat(text.AsString());
    return {};
}

// Each triple is name, kind and text. The first readable one for a name wins: ["hp","int","5"]
// followed by ["hp","int","7"] leaves 5. A triple of unknown kind is skipped without taking the
// name, so a later one can still supply it.
Params ReadTriples(const JSONObject& triples) {
    const Params params = Params::New();
    for (const JSONObject& triple : triples.AsArray()) {
        const std::string name = triple[0].AsString();
        if (params.Contains(name))
            continue;
        if (const Value value = ReadAs(triple[1].AsString(), triple[2]); !value.IsNil())
            params.Set(name, value);
    }
    return params;
}

}  // namespace

void BroadcastMsgToNative(std::string_view key, std::string_view text) {
    // The text travels as the parameter "str", which is where a listener has to look for it.
    MsgManager::Broadcast(key, {{"str", text}});
}

void BroadcastMsgToNativeWithParam(std::string_view key, const Value& table) {
    const script::Table source(table);
    // Checked before anything is sent, so a wrong argument raises an error and no listener hears
    // of it.
    if (!source)
        throw TypeError("table expected, got " + std::string(script::TypeName(table)));
    const Params params = Params::New();
    for (const auto& [name, value] : source.Pairs())
        params.Set(name.ToString(), value);
    MsgManager::Broadcast(key, params);
}

void SetBroadcastMsgToLuaCbk(const Delegate<void(std::string, std::string)>& callback) {
    MsgManager::SetMsgToLuaCbk(callback);
}

// The callback runs once per message before this returns. Text that does not hold an array leads
// to no call at all.
void GetMsgParamsByString(std::string_view json, const Delegate<void(std::string, Params)>& callback) {
    for (const JSONObject& message : ElementsOf(json))
        callback(message["event"].AsString(), ReadTriples(message["params"]));
}

void OpenUrlByString(std::string_view json) {
    // The address sits in "event". It is converted here, since `OpenURL` passes on what it is
    // given unchanged.
    for (const JSONObject& message : ElementsOf(json))
        OpenURL(StringToUri(message["event"].AsString()));
}

void OpenURL(const std::string& url) {
    engine::Device::OpenUrl(url);
}

// The input is passed along unread; the battle functions merely broadcast, and the work is up to
// the listeners.
void StartSLGBattle(std::string_view battle_input) {
    MsgManager::Broadcast("SLGBattle:action_start_battle", {{"battle_input", battle_input}});
}

void PauseSLGBattle() {
    MsgManager::Broadcast("SLGBattle:action_pause_battle", Params::New());
}

void ResumeSLGBattle() {
    MsgManager::Broadcast("SLGBattle:action_resume_battle", Params::New());
}

void ReplaySLGBattle() {
    MsgManager::Broadcast("SLGBattle:action_replay_battle", Params::New());
}

// The argument is accepted but ignored, and the message goes out without parameters.
void EndSLGBattle(std::string_view /*unused*/) {
    MsgManager::Broadcast("SLGBattle:action_quit_battle", Params::New());
}

void StartDragonFeed(std::string_view input, std::string_view config) {
    MsgManager::Broadcast("DragonFeed:action_start_feed", {{"input", input}, {"config", config}});
}

void ChangeFeedDragon(std::string_view input, std::string_view config) {
    // Carries the same two parameters as the start, so the key alone tells a change from a start.
    MsgManager::Broadcast("DragonFeed:action_change_feed_dragon", {{"input", input}, {"config", config}});
}

void NotifyCardBattleModelClicked(Ref<Node> node) {
    MsgManager::Broadcast("CardBattle:action_guide_model_clicked", {{"trans", node}});
}

// Sends the two bounds as given, together with the same text id each time.
void UpdateLoadingProgress(float min_progress, float max_progress) {
    constexpr int32_t kTipTextId = 62079;
    MsgManager::Broadcast(
        "Loading:action_check_progress",
        {{"cur_min_progress", min_progress}, {"cur_max_progress", max_progress}, {"lb_id", kTipTextId}});
}

}  // namespace kavo::QZUtil
