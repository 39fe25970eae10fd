/*
 * Makes the fog components and their twinkle colours usable from scripts. A component is
 * registered with the engine's class registry and then bound to the script module with
 * engine::Component as its base, while the plain colour struct gets only the script binding. The
 * two field lists are written out separately, so a new field shows up on a side only when it is
 * added there.
 */
#include "map/world/fog_twinkle.h"
#include "map/world/rhombus_grid_fog.h"
#include "map/world/world_map_fog.h"
#include "map/world/world_map_fog_new.h"
#include "map/world/world_map_fog_state.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

void RegisterFogs(script::Module& lua) {
    // The constructor lets scripts build a colour cycle of their own, not just read one.
    lua.Class<TwinColor>("TwinColor")
        .Constructor()
        .Field("start_color", &TwinColor::start_color)
        .Field("end_color", &TwinColor::end_color)
        .Field("speed", &TwinColor::speed);

    engine::RegisterClass<WorldMapFog>("WorldMapFog")
        .Field("curve", &WorldMapFog::curve)
        .Field("color_list", &WorldMapFog::color_list);
    // The two static fields are shared with FogNearTwinkle. It reads the curve on every update but
    // copies the colours when a twinkle starts, so a new colour list reaches only the twinkles
    // started after it.
    lua.Class<WorldMapFog, engine::Component>("WorldMapFog")
        .StaticField("FogTwinkleCurve", &WorldMapFog::FogTwinkleCurve)
        .StaticField("FogTwinkleColorList", &WorldMapFog::FogTwinkleColorList)
        .Field("curve", &WorldMapFog::curve)
        .Field("color_list", &WorldMapFog::color_list)
        .Method("Reset", &WorldMapFog::Reset)
        .Method("SetGridXYListVisible", &WorldMapFog::SetGridXYListVisible)
        .Method("SetProvinceVisible", &WorldMapFog::SetProvinceVisible)
        .Method("SetInnerAreaVisible", &WorldMapFog::SetInnerAreaVisible)
        .Method("SetGridXYListTwinkle", &WorldMapFog::SetGridXYListTwinkle)
        .Method("ClearTwink", &WorldMapFog::ClearTwink);

    engine::RegisterClass<WorldMapFogNew>("WorldMapFogNew")
        .Field("baseMap", &WorldMapFogNew::baseMap)
        .Field("unlockSpeed", &WorldMapFogNew::unlockSpeed)
        .Field("helpText", &WorldMapFogNew::helpText)
        .Field("startX", &WorldMapFogNew::startX)
        .Field("startY", &WorldMapFogNew::startY)
        .Field("endX", &WorldMapFogNew::endX)
        .Field("endY", &WorldMapFogNew::endY)
        .Field("openid", &WorldMapFogNew::openid)
        .Field("needAdd", &WorldMapFogNew::needAdd);
    lua.Class<WorldMapFogNew, engine::Component>("WorldMapFogNew")
        .Field("helpText", &WorldMapFogNew::helpText)
        .Field("baseMap", &WorldMapFogNew::baseMap)
        .Field("unlockSpeed", &WorldMapFogNew::unlockSpeed)
        .Field("startX", &WorldMapFogNew::startX)
        .Field("startY", &WorldMapFogNew::startY)
        .Field("endX", &WorldMapFogNew::endX)
        .Field("endY", &WorldMapFogNew::endY)
        .Field("openid", &WorldMapFogNew::openid)
        .Field("needAdd", &WorldMapFogNew::needAdd)
        .Method("Reset", &WorldMapFogNew::Reset)
        .Method("SetGridXYListVisible", &WorldMapFogNew::SetGridXYListVisible)
        .Method("SetBuildSpriteOrderProtrude", &WorldMapFogNew::SetBuildSpriteOrderProtrude)
        .Method("DisProtrudeAllTmpDic", &WorldMapFogNew::DisProtrudeAllTmpDic);

    engine::RegisterClass<RhombusGridFog>("RhombusGridFog");
    lua.Class<RhombusGridFog, engine::Component>("RhombusGridFog")
        .Method("Reset", &RhombusGridFog::Reset)
        .Method("SetGridXYListVisible", &RhombusGridFog::SetGridXYListVisible);

    engine::RegisterClass<FogNearTwinkle>("FogNearTwinkle");
    // Scripts stop a twinkle with ClearTwink or with SetGridTwinkle and a false flag; either way
    // the next update restores the colour.
    lua.Class<FogNearTwinkle, engine::Component>("FogNearTwinkle")
        .Method("ClearTwink", &FogNearTwinkle::ClearTwink)
        .Method("SetGridTwinkle", &FogNearTwinkle::SetGridTwinkle);

    // These two fields are not bound for scripts. SetGridXYListVisible overwrites TextureSize with
    // the cell size times PixelScale, so 10 cells at 5 pixels make it 50.
    engine::RegisterClass<FogExploreRange>("FogExploreRange")
        .Field("TextureSize", &FogExploreRange::TextureSize)
        .Field("PixelScale", &FogExploreRange::PixelScale);
    lua.Class<FogExploreRange, engine::Component>("FogExploreRange")
        .Method("Reset", &FogExploreRange::Reset)
        .Method("SetGridXYListVisible", &FogExploreRange::SetGridXYListVisible);
}

}  // namespace kavo
