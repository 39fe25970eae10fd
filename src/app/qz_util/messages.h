#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "platform/engine/value.h"

/// The scripts' way onto the native message bus, and the fixed messages that they raise.
namespace kavo::QZUtil {

/// The text travels as "str".
void BroadcastMsgToNative(std::string_view key, std::string_view text);
/// Raises `TypeError` unless `table` is a script table.
void BroadcastMsgToNativeWithParam(std::string_view key, const Value& table);
void SetBroadcastMsgToLuaCbk(const Delegate<void(std::string, std::string)>& callback);

/// Calls back for each element of [{"event": key, "params": [[name, kind, value], ...]}, ...]. The kinds are "string",
/// "bool", "int" and "float"; a value that is not of its kind raises.
void GetMsgParamsByString(std::string_view json, const Delegate<void(std::string, Params)>& callback);
/// Opens the "event" of each element of such an array.
void OpenUrlByString(std::string_view json);
void OpenURL(const std::string& url);

void StartSLGBattle(std::string_view battle_input);
void PauseSLGBattle();
void ResumeSLGBattle();
void ReplaySLGBattle();
void EndSLGBattle(std::string_view unused);
void StartDragonFeed(std::string_view input, std::string_view config);
void ChangeFeedDragon(std::string_view input, std::string_view config);
void NotifyCardBattleModelClicked(Ref<Node> node);
void UpdateLoadingProgress(float min_progress, float max_progress);

}  // namespace kavo::QZUtil
