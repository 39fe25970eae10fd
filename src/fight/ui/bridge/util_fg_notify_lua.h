#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "platform/engine/value.h"

namespace kavo {

/// The plugin part of a notice to the scripts; its member name is the text sent.
KAVO_ENUM(EnumFGNotifyLuaKey, user = 0, RpgBattleSucceed = 1, MainCity = 2, SceneCity = 3, BetaRpgBattleSucceed = 4,
          RpgBattleResult = 5, AlphaRpgBattleResult = 6);

/// The action part of a notice to the scripts; its member name is the text sent.
KAVO_ENUM(EnumFGNotifyLuaAction, action_open_maincity = 0, action_close_maincity = 1, action_continue_timeline = 2,
          action_start_guide = 3, action_open = 4, action_guidetolua = 5, OnCopyRecruitFight = 6,
          action_cangkujiaotan_finish = 7, OnRegionCheckpointFight = 8, action_jiuguanfightend = 9,
          action_rpg_succeed = 10, action_rpg_failed = 11, action_on_leave_btn_clicked = 12,
          action_update_auto_fight_status = 13, action_get_autofight_castlelev = 14);

/// Where the last building attack came from.
KAVO_ENUM(EnumTPSBattleType, MainCity = 0, WorldMap = 1);

/// The bridge between the fight mode and the scripts: notices out, requests in, over the message bus with keys
/// "<plugin>:<action>". A request carries its text (JSON or a decimal number) in the entry "str".
namespace UtilFGNotifyLua {

/// The building or checkpoint of the last attack request; 0 after a won fight.
inline int32_t FgCheckPointId = 0;
inline EnumTPSBattleType tpsBattleType = EnumTPSBattleType::MainCity;

/// Dropped while the scripts have no callback installed.
void NotifyLua(EnumFGNotifyLuaKey key, EnumFGNotifyLuaAction action, std::string_view param = {});

/// Registers the request handlers. A restart drops every registration of the bus and runs this again, so it must
/// register every time it runs.
void InitListener();

void ContinueTimeline(const Params& param);
void AttackBuilding(const Params& param);
void AttackBetaBuilding(const Params& param);
void CopyRecruit(const Params& param);
void ClickChatBuilding(const Params& param);
void ClearBuildingCache(const Params& param);
void GuideToCSharp(const Params& param);
void LoadEnemy(const Params& param);
void OnGuideOrder(const Params& param);
void OnRPGFinished(const Params& param);
void OnFightArea(const Params& param);
void PlayStartTimeline(const Params& param);
void action_close_leave_attention(const Params& param);
void action_temp_leave(const Params& param);
void action_give_up(const Params& param);
void OnReceiveCastleLev(const Params& param);

}  // namespace UtilFGNotifyLua
}  // namespace kavo
