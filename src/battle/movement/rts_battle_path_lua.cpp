/*
 * Publishes the battle path to Lua: its colour enum, its three texture and sprite lists, and the
 * methods that shape, show and fade it.
 */
#include "battle/movement/rts_battle_path.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/script/module.h"

namespace kavo::battle {

// The quoted names are what scripts use, so changing one breaks its callers even though the C++
// still compiles. KillTweenAlpha is public in C++ but gets no script name here; the show, hide and
// fade methods call it themselves.
void BindRTSBattlePath(script::Module& lua) {
    lua.Enum<EnumRTSBattlePathColor>("EnumRTSBattlePathColor");
    lua.Class<RTSBattlePath, engine::Component>("RTSBattlePath")
        .Field("m_texture_list", &RTSBattlePath::m_texture_list)
        .Field("m_start_point_texture_list", &RTSBattlePath::m_start_point_texture_list)
        .Field("m_end_point_texture_list", &RTSBattlePath::m_end_point_texture_list)
        .Method("SetWayPoint", &RTSBattlePath::SetWayPoint)
        .Method("SetPathColor", &RTSBattlePath::SetPathColor)
        .Method("SetPathTexture", &RTSBattlePath::SetPathTexture)
        .Method("SetPathWidth", &RTSBattlePath::SetPathWidth)
        .Method("SetStartEndPointTexture", &RTSBattlePath::SetStartEndPointTexture)
        .Method("SetStartEndPointVisible", &RTSBattlePath::SetStartEndPointVisible)
        .Method("Show", &RTSBattlePath::Show)
        .Method("Hide", &RTSBattlePath::Hide)
        .Method("FadeIn", &RTSBattlePath::FadeIn)
        .Method("FadeOut", &RTSBattlePath::FadeOut);
}

}  // namespace kavo::battle
