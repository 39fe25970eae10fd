/*
 * Binds the world map's classes and helper functions for Lua from a single entry point. It first
 * hands the module to two registration functions defined elsewhere, then adds the item pool, the
 * march road helpers, two overlay renderers and the map camera. The three component types are
 * entered in the engine's class registry just before their Lua binding, under the same string in
 * both places. Nothing is instantiated here.
 */
#include "map/world/map_item_pool.h"
#include "map/world/map_overlays.h"
#include "map/world/world_map_camera.h"
#include "map/world/world_march_road_util.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/render/camera.h"
#include "platform/script/module.h"

namespace kavo {

// Declared by hand instead of through a header, so a parameter list that stops matching the
// definition shows up at link time and not when this is compiled.
void RegisterFogs(script::Module& lua);
void RegisterQZMapUtil(script::Module& lua);

void RegisterWorldMap(script::Module& lua) {
    RegisterFogs(lua);
    RegisterQZMapUtil(lua);
    // The pool is no component: it has no base and no registry entry, and scripts create it
    // through the bound constructor. AddItem is the one method bound with extra values, false and
    // 0, which need another look if its parameters change. StringToLower goes through a lambda, so
    // its signature for scripts is the lambda's, taking a string view.
    lua.Class<MapItemPool>("MapItemPool")
        .Constructor()
        .Field("m_item_count", &MapItemPool::m_item_count)
        .Field("m_can_remove", &MapItemPool::m_can_remove)
        .Method("Init", &MapItemPool::Init)
        .Method("AddTempItem", &MapItemPool::AddTempItem)
        .Method("AddItem", &MapItemPool::AddItem, false, 0)
        .Method("GetItem", &MapItemPool::GetItem)
        .Method("HasItem", &MapItemPool::HasItem)
        .Method("SetCanRemove", &MapItemPool::SetCanRemove)
        .Method("GetParent", &MapItemPool::GetParent)
        .Method("TransHasDestroyed", &MapItemPool::TransHasDestroyed)
        .Method("PoolDeleteCallbackRegister", &MapItemPool::PoolDeleteCallbackRegister)
        .Method("StringToLower", [](MapItemPool& pool, std::string_view text) { return pool.StringToLower(text); })
        .Method("JudgeItemNeedForceDrawCall", &MapItemPool::JudgeItemNeedForceDrawCall)
        .Method("SetOtherDeactive", &MapItemPool::SetOtherDeactive)
        .Method("SetOtherPosition", &MapItemPool::SetOtherPosition)
        .Method("ClearAllItem", &MapItemPool::ClearAllItem);

    // These are bound as statics of a namespace, so scripts call them without an object.
    lua.Namespace("WorldMarchRoadUtil")
        .Static("UpdateBattleAvatarPosition", &WorldMarchRoadUtil::UpdateBattleAvatarPosition)
        .Static("UpdateSoldierPos", &WorldMarchRoadUtil::UpdateSoldierPos)
        .Static("IsTwoPosApproximate", &WorldMarchRoadUtil::IsTwoPosApproximate)
        .Static("LookRotationBetween", &WorldMarchRoadUtil::LookRotationBetween)
        .Static("LookRotation", &WorldMarchRoadUtil::LookRotation)
        .Static("UpdateItem2ScreenPos", &WorldMarchRoadUtil::UpdateItem2ScreenPos);

    // Registered by name alone, with no fields, so what it draws has to be supplied through its
    // methods.
    engine::RegisterClass<ResourceRichnessRenderer>("ResourceRichnessRenderer");
    lua.Class<ResourceRichnessRenderer, engine::Component>("ResourceRichnessRenderer")
        .Method("Init", &ResourceRichnessRenderer::Init)
        .Method("Draw", &ResourceRichnessRenderer::Draw);

    using ViewZone = MiniMapViewZoneRenderer;
    // The corner nodes and the line width are bound for Lua below but are not part of this
    // registry entry.
    engine::RegisterClass<ViewZone>("MiniMapViewZoneRenderer");
    lua.Class<ViewZone, engine::Component>("MiniMapViewZoneRenderer")
        .Field("TopLeft", &ViewZone::TopLeft)
        .Field("BotLeft", &ViewZone::BotLeft)
        .Field("TopRight", &ViewZone::TopRight)
        .Field("BotRight", &ViewZone::BotRight)
        .Field("LineWidth", &ViewZone::LineWidth)
        .Method("Draw", &ViewZone::Draw);

    // The registry takes the raw pressRoot field, while scripts see PressRoot, which goes through
    // the getter and setter. The two spellings are separate names for one value.
    engine::RegisterClass<WorldMapCamera>("WorldMapCamera")
        .Field("cameraScaleRate", &WorldMapCamera::cameraScaleRate)
        .Field("pressRoot", &WorldMapCamera::pressRoot);
    // Many of these properties cast rays when their getter runs: one for each ViewZoneMapCoords
    // edge, two for each CameraConstrainOffset value and four for ViewZoneMapCoordsRect. A script
    // that needs a value several times in a frame does better to keep it in a local.
    lua.Class<WorldMapCamera, engine::Component>("WorldMapCamera")
        .Field("cameraScaleRate", &WorldMapCamera::cameraScaleRate)
        .Property("PressRoot", &WorldMapCamera::PressRoot, &WorldMapCamera::SetPressRoot)
        .Property("Cam", &WorldMapCamera::Cam)
        .Property("ViewZoneMapCoordsXMin", &WorldMapCamera::ViewZoneMapCoordsXMin)
        .Property("ViewZoneMapCoordsXMax", &WorldMapCamera::ViewZoneMapCoordsXMax)
        .Property("ViewZoneMapCoordsYMin", &WorldMapCamera::ViewZoneMapCoordsYMin)
        .Property("ViewZoneMapCoordsYMax", &WorldMapCamera::ViewZoneMapCoordsYMax)
        .Property("ViewZoneMapCoordsRect", &WorldMapCamera::ViewZoneMapCoordsRect)
        .Property("ViewZoneWorldPosRect", &WorldMapCamera::ViewZoneWorldPosRect)
        .Property("CameraLookingOffset", &WorldMapCamera::CameraLookingOffset)
        .Property("CameraConstrainOffsetXMin", &WorldMapCamera::CameraConstrainOffsetXMin)
        .Property("CameraConstrainOffsetXMax", &WorldMapCamera::CameraConstrainOffsetXMax)
        .Property("CameraConstrainOffsetZMin", &WorldMapCamera::CameraConstrainOffsetZMin)
        .Property("CameraConstrainOffsetZMax", &WorldMapCamera::CameraConstrainOffsetZMax)
        .Method("GetRayCastHitPos", &WorldMapCamera::GetRayCastHitPos);
}

}  // namespace kavo
