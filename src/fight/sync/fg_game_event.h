#pragma once

#include <memory>

#include "base/enum_names.h"
#include "base/vector_types.h"

/// What the parts of the fight mode tell one another, and the payloads that exist only for that.
namespace kavo {

/// Each event fixes the type of its payload; those without a remark have none.
enum class FG_GameEvent : int32_t {
    StartGame,     ///< `StartGamePara`
    ShowTips,      ///< the text
    CameraEvent,   ///< a skill id
    GameOver,      ///< whether the fight is won
    PlayTimeline,  ///< a timeline id
    TimelineEnd,
    MiniMapInfo,   ///< `MiniMapObjectInfo::GetInstance()`
    MapAreaGuard,  ///< a list: whether the area is shown, and the area
    EventID,       ///< the id of the stage event that was just handled
    CanShowWeakGuide,
    TimelineEvent,  ///< a timeline event id
    CreateBoss,     ///< the monster
    BossDead,       ///< its configuration id
    BossHPChanged,  ///< its uid
    BossShowCast,   ///< the cast time in seconds
    BossCastInterrupt,
    PauseGame,       ///< whether it is paused
    PlayerDead,      ///< the master player
    PlayerAIReScan,  ///< the selected monster's uid, or -1
    ExitFightGame,
    StartArchive,  ///< `GameArchiveLoadInfo`
    EditClient_GameStart,
    EditClient_OnMapLoaded,
};

struct GameArchiveLoadInfo {
    int32_t MapId = 0;
    int32_t TimelineId = 0;
    bool ContainFight = false;
};

KAVO_ENUM(MiniMapEvent, Appear, Disppear, Move);

struct MiniMapObjectInfo {
    /// Every raise overwrites this one object, so that moving monsters allocate nothing. Listeners must not keep it.
    static const std::shared_ptr<MiniMapObjectInfo>& GetInstance() {
        static const auto info = std::make_shared<MiniMapObjectInfo>();
        return info;
    }

    int64_t uid = 0;
    /// The monster's type.
    int32_t ObjectType = 0;
    MiniMapEvent eventType = MiniMapEvent::Appear;
    Vector2 curPos{0};
};

}  // namespace kavo
